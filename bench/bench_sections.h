#pragma once

#include "bench_util.h"

// One function per section; bench_main.cpp lists them. A new section is a new file with one
// such function and one line in the table in bench_main.cpp.
void probeBench(const BenchConfig& config);
void engineBench(const BenchConfig& config);
void stallBench(const BenchConfig& config);
void storeBench(const BenchConfig& config);
void roundBench(const BenchConfig& config);
void servicesPageBench(const BenchConfig& config);
