// How many cores the process may keep busy: the CPUs of its affinity mask (taskset, a container's
// CPU set), at most the CPU quota of its control group where one is set.
#pragma once

#include <string>
#include <string_view>

// The cores a cgroup v2 "cpu.max" text allows ("QUOTA PERIOD" in microseconds, rounded up to whole
// cores: "350000 100000" gives 4); 0 for "max ..." (no limit) and for a text that is no quota.
int Kerne_Aus_Cpu_Max(std::string_view text);
// The same for cgroup v1's cpu.cfs_quota_us and cpu.cfs_period_us texts (a quota of -1: no limit).
int Kerne_Aus_Cfs(std::string_view quota, std::string_view periode);

// The smallest quota of the process's control group and of every group above it, in whole cores,
// 0 when none is set or none can be read. `wurzel` is where the control groups are mounted,
// `eigene_gruppen` the process's list of its groups (the form of /proc/self/cgroup); the v2
// hierarchy's cpu.max and the v1 cpu controller's cpu.cfs_quota_us / cpu.cfs_period_us are read.
int Kontingent_Kerne(const std::string& wurzel = "/sys/fs/cgroup",
                     const std::string& eigene_gruppen = "/proc/self/cgroup");

// The CPUs of the calling thread's affinity mask, 0 when it cannot be read.
int Affinitätskerne();

// The cores the process may use: the affinity's CPUs, at most the quota; else the hardware
// threads of the machine; at least 1.
int Nutzbare_Kerne();
