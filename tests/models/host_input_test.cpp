/*
 * Checks normalizeHostInput against a table of raw inputs. Each row holds either the host expected
 * back or an empty optional for input that must be refused, and one parameterised test compares
 * them all.
 */
#include "util/host_input.h"

#include <gtest/gtest.h>

namespace {

struct HostCase {
    const char* label;
    QString input;
    std::optional<QString> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HostCase. Failures then show the label.
void PrintTo(const HostCase& c, std::ostream* os) {
    *os << c.label;
}

const QString kLabel63 = QString(63, QLatin1Char('a'));
// 4 labels of 63 plus 3 dots = 255; trimmed to exactly 254 and 253 below.
QString nameOfLength(int length) {
    // Cutting from the right shortens only the last label: 254 leaves it 62 characters and 253
    // leaves 61. Each label stays within 63, so the total length alone decides between the two
    // rows.
    QString name = kLabel63 + '.' + kLabel63 + '.' + kLabel63 + '.' + kLabel63;
    return name.left(length);
}

class HostInputTable : public testing::TestWithParam<HostCase> {};

TEST_P(HostInputTable, normalises) {
    const HostCase& c = GetParam();
    EXPECT_EQ(normalizeHostInput(c.input), c.expected) << c.label;
}

// An optional without a value, named so that the rows read plainly.
const std::optional<QString> rejected;

INSTANTIATE_TEST_SUITE_P(
    Rows, HostInputTable,
    testing::Values(
        HostCase{"spaces around", "  nas.lan \t", "nas.lan"},
        HostCase{"https url with port path query", "https://nas.lan:8443/status?x=1#top",
                 "nas.lan"},
        HostCase{"http url", "http://nas.lan", "nas.lan"},
        HostCase{"scheme case ignored", "HTTPS://nas.lan/", "nas.lan"},
        HostCase{"ftp url", "ftp://nas.lan/file", rejected},
        HostCase{"url with user info", "http://admin@nas.lan/", rejected},
        HostCase{"url with user and password", "https://admin:pw@nas.lan/", rejected},
        HostCase{"url with empty user info", "http://@nas.lan/", rejected},
        HostCase{"url without host", "http:///status", rejected},
        HostCase{"url with ipv6 host", "http://[2001:db8::1]:8080/", "2001:db8::1"},
        HostCase{"url host in lower case, as written", "http://NAS.Lan:8/", "nas.lan"},
        HostCase{"url host that looks like a short ipv4 address", "http://1.2.3/", "1.2.3"},
        HostCase{"url with full ipv6 text", "http://[2001:DB8:0:0:0:0:0:1]/",
                 "2001:db8:0:0:0:0:0:1"},
        HostCase{"url with non-ascii host",
                 QString::fromUtf8("https://b\xc3\xbc"
                                   "cher.de/"),
                 rejected},
        HostCase{"slash", "nas.lan/status", rejected},
        HostCase{"at sign", "admin@nas.lan", rejected},
        HostCase{"question mark", "nas.lan?x", rejected},
        HostCase{"number sign", "nas.lan#x", rejected},
        HostCase{"bracketed ipv6", "[2001:db8::1]", "2001:db8::1"},
        HostCase{"ipv6 loopback", "::1", "::1"},
        HostCase{"white space inside brackets", "[::1 ]", rejected},
        HostCase{"tab inside brackets", "[0\t]", rejected},
        HostCase{"ipv6 with zone", "fe80::1%eth0", rejected},
        HostCase{"ipv4", "192.168.1.10", "192.168.1.10"},
        HostCase{"not an address but labels", "300.1.1.1", "300.1.1.1"},
        HostCase{"trailing dot", "nas.lan.", rejected}, HostCase{"empty label", "a..b", rejected},
        HostCase{"leading hyphen", "-bad.lan", rejected},
        HostCase{"trailing hyphen", "bad-.lan", rejected},
        HostCase{"label of 63", kLabel63 + ".lan", kLabel63 + ".lan"},
        HostCase{"label of 64", kLabel63 + "a.lan", rejected},
        HostCase{"name of 253", nameOfLength(253), nameOfLength(253)},
        HostCase{"name of 254", nameOfLength(254), rejected},
        HostCase{"host with port", "router:8080", rejected},
        HostCase{"localhost", "localhost", "localhost"},
        HostCase{"case kept", "NAS.Lan", "NAS.Lan"}, HostCase{"underscore", "my_host", rejected},
        HostCase{"newline inside a label", "nas\n.lan", rejected},
        HostCase{"non-ascii letter",
                 QString::fromUtf8("b\xc3\xbc"
                                   "cher.de"),
                 rejected},
        HostCase{"empty", "", rejected}, HostCase{"only spaces", "   ", rejected},
        HostCase{"empty brackets", "[]", rejected}));

} // namespace
