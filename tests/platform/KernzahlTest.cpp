// The cores the process may use: a control group's CPU quota (cgroup v2 cpu.max, v1
// cpu.cfs_quota_us / cpu.cfs_period_us) in whole cores, the smallest of the group and every group
// above it; the affinity mask of the calling thread; and the default count of computing threads
// that follows from them when QUOR_THREADS is not set.
#include "platform/Kernzahl.h"
#include "run/Zeilenrechner.h"

#include "Testdateien.h"

#include <sched.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

TEST(Kernzahl, QuoteInGanzenKernenAufgerundet) {
    struct Fall { const char* text; int kerne; } fälle[] = {
        {"max 100000", 0},     {"max 100000\n", 0},     {"700000 100000", 7},  {"700000 100000\n", 7},
        {"350000 100000\n", 4}, {"100000 100000", 1},    {"50000 100000", 1},   {"150000 50000", 3},
        {"", 0},                {"700000", 0},           {"abc 100000", 0},     {"700000 0", 0},
        {"-1 100000", 0},       {"700000 100000 9", 0},  {"7e5 100000", 0},
    };
    for (const Fall& f : fälle) EXPECT_EQ(Kerne_Aus_Cpu_Max(f.text), f.kerne) << '"' << f.text << '"';
    EXPECT_EQ(Kerne_Aus_Cfs("-1\n", "100000\n"), 0);
    EXPECT_EQ(Kerne_Aus_Cfs("700000\n", "100000\n"), 7);
    EXPECT_EQ(Kerne_Aus_Cfs("250000", "100000"), 3);
    EXPECT_EQ(Kerne_Aus_Cfs("", "100000"), 0);
}

class Kontingent : public Testdateien {
protected:
    void Gruppen(const std::string& text) { Datei("cgroup", text); }
    void Datei_In(const std::string& ordner_relativ, const std::string& name, const std::string& inhalt) {
        std::filesystem::create_directories(ordner / "wurzel" / ordner_relativ);
        std::ofstream((ordner / "wurzel" / ordner_relativ / name).string(), std::ios::binary) << inhalt;
    }
    int Kerne() { return Kontingent_Kerne((ordner / "wurzel").string(), (ordner / "cgroup").string()); }
};

// v2: the group's own cpu.max, and the tighter quota of a group above it.
TEST_F(Kontingent, Cgroup2DieKleinsteQuoteBisZurWurzel) {
    Gruppen("0::/dienst/lauf\n");
    EXPECT_EQ(Kerne(), 0);  // no files: no quota
    Datei_In("dienst/lauf", "cpu.max", "max 100000\n");
    EXPECT_EQ(Kerne(), 0);
    Datei_In("dienst/lauf", "cpu.max", "700000 100000\n");
    EXPECT_EQ(Kerne(), 7);
    Datei_In("dienst", "cpu.max", "300000 100000\n");
    EXPECT_EQ(Kerne(), 3);
    Datei_In("", "cpu.max", "200000 100000\n");  // a container's own group is its root
    EXPECT_EQ(Kerne(), 2);
}

// Inside a container the list names the host's path, which the container's mount does not have:
// the walk up finds the container's own group at the root.
TEST_F(Kontingent, Cgroup1DerCpuControllerUnterSeinemNamen) {
    Gruppen("12:pids:/docker/abc\n4:cpu,cpuacct:/docker/abc\n0::/\n");
    EXPECT_EQ(Kerne(), 0);
    Datei_In("cpu,cpuacct", "cpu.cfs_quota_us", "-1\n");
    Datei_In("cpu,cpuacct", "cpu.cfs_period_us", "100000\n");
    EXPECT_EQ(Kerne(), 0);
    Datei_In("cpu,cpuacct", "cpu.cfs_quota_us", "500000\n");
    EXPECT_EQ(Kerne(), 5);
    Datei_In("cpu/docker/abc", "cpu.cfs_quota_us", "150000\n");
    Datei_In("cpu/docker/abc", "cpu.cfs_period_us", "100000\n");
    EXPECT_EQ(Kerne(), 2);
    // another controller's files count for nothing
    Datei_In("pids/docker/abc", "cpu.max", "100000 100000\n");
    EXPECT_EQ(Kerne(), 2);
}

TEST_F(Kontingent, OhneListeOderMitFremdenZeilenKeineQuote) {
    EXPECT_EQ(Kerne(), 0);  // no list at all
    Gruppen("kaputt\n0::relativ\n0::/../../etc\n");
    Datei_In("", "cpu.max", "100000 100000\n");
    EXPECT_EQ(Kerne(), 0);
}

// The affinity of the calling thread narrowed to one and to two of its CPUs (as taskset does):
// the cores counted and the default count of computing threads follow it.
class Affinität : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sched_getaffinity(0, sizeof alt, &alt), 0);
        if (const char* t = std::getenv("QUOR_THREADS")) umgebung = t;
        unsetenv("QUOR_THREADS");
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &alt)) cpus.push_back(c);
    }
    void TearDown() override {
        sched_setaffinity(0, sizeof alt, &alt);
        if (umgebung) setenv("QUOR_THREADS", umgebung->c_str(), 1);
        Rechenfäden_Festlegen(0);
    }
    bool Auf(size_t n) {
        cpu_set_t m;
        CPU_ZERO(&m);
        for (size_t i = 0; i < n; ++i) CPU_SET(cpus[i], &m);
        return sched_setaffinity(0, sizeof m, &m) == 0;
    }
    cpu_set_t alt;
    std::vector<int> cpus;
    std::optional<std::string> umgebung;
};

TEST_F(Affinität, DieStandardfädenSindDieErlaubtenKerne) {
    const int quote = Kontingent_Kerne();
    EXPECT_EQ(Affinitätskerne(), static_cast<int>(cpus.size()));
    ASSERT_TRUE(Auf(1));
    EXPECT_EQ(Affinitätskerne(), 1);
    EXPECT_EQ(Nutzbare_Kerne(), 1);
    Rechenfäden_Festlegen(0);
    EXPECT_EQ(Rechenfäden(), 1);
    if (cpus.size() >= 2) {
        ASSERT_TRUE(Auf(2));
        EXPECT_EQ(Affinitätskerne(), 2);
        Rechenfäden_Festlegen(0);
        EXPECT_EQ(Rechenfäden(), quote == 1 ? 1 : 2);
        // the environment still decides over the mask
        setenv("QUOR_THREADS", "5", 1);
        Rechenfäden_Festlegen(0);
        EXPECT_EQ(Rechenfäden(), 5);
    }
}

}  // namespace
