#pragma once

#include <cinttypes>
#include <cstdio>
#include <map>
#include <string>

/// The record of a change of several files, whole, as the game writes it before the files: a line with
/// the length and the FNV-1a checksum of what follows, then each file's name, size and bytes.
inline std::string commitRecordOf(const std::map<std::string, std::string>& files) {
    std::string list;
    for (const auto& [name, bytes] : files)
        list += name + "\n" + std::to_string(bytes.size()) + "\n" + bytes + "\n";
    uint64_t hash = 14695981039346656037u;
    for (const unsigned char byte : list) hash = (hash ^ byte) * 1099511628211u;
    char header[48];
    std::snprintf(header, sizeof header, "%zu %016" PRIx64 "\n", list.size(), hash);
    return header + list;
}
