#pragma once
// The header lines every source table carries: where its rows come from, the
// versions of the packages, their licences.

#include <string>
#include <vector>

namespace noctavel::extract {

inline constexpr const char* kD3Package = "npm d3-celestial 0.7.35 (BSD-3-Clause, (c) 2015 Olaf Frohn)";
inline constexpr const char* kStellariumPackage =
    "Debian stellarium-data 0.22.2-1 (GPL-2.0-or-later; Hipparcos data of ESA)";

inline constexpr const char* kOpenNgc =
    "OpenNGC by Mattia Verga, database files of 2023-10-05 (CC-BY-SA-4.0), data/sources/openngc-NGC.csv and "
    "data/sources/openngc-addendum.csv";
inline constexpr const char* kBrightStarCatalogue =
    "Bright Star Catalogue, 5th revised edition (Hoffleit, Warren 1991; CDS V/50), data/sources/bsc5.dat";

// Title line, source lines, licence line, row count.
std::vector<std::string> tableHeader(const std::string& title, const std::vector<std::string>& sources,
                                     std::size_t rows, const std::string& order);

}  // namespace noctavel::extract
