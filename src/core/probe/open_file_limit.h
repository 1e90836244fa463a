#pragma once

// The process's limit on open files (RLIMIT_NOFILE). Thousands of probes at once need more
// than the usual soft limit of 1024 (256 on macOS).

// Raises the soft limit as far as the hard limit allows; returns the soft limit in force.
int raiseOpenFileLimit();
// The soft limit in force (a large number when unlimited).
int openFileLimit();
