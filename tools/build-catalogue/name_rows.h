#pragma once
// The two name tables beside the catalogue. DeepName: every name of
// deep_sky_names.tsv in its compared form (nameKey), with its object.
// StarDesignation: the designations people write for each bright star, made
// from the columns of bright_stars.tsv and the genitives of "showcon.dat":
// "HD 39801", "HR 2061", "SAO 113271", "HIP 27989", the Flamsteed number with the
// constellation ("58 Ori", "58 Orionis"), and the Greek letter as its
// abbreviation or its name, with or without its superscript digit, with the
// constellation's abbreviation or genitive ("Alp Ori", "Alpha Orionis",
// "alf Ori", "Bet1 Cyg", "Beta Cygni"). A name with a possessive also stands
// without it ("Ptolemy Cluster").
//
// Rows are in the order a seek finds them: by name; a name that belongs to
// several objects keeps the order of the source table (Messier objects, then
// NGC, IC and the others), a designation shared by several stars goes first
// to the star it names exactly, then to the brightest star: "Gam Vel" is the
// bright Gam2 Vel, not the fainter Gam1.

#include <vector>

#include "catalogue_rows.h"
#include "chart/constellation_tables.h"

namespace noctavel::catalogue_build {

// A name whose compared form is empty or longer than its column is a
// SourceError naming the row.
std::vector<SourcedRecord<DeepNameRecord>> deepNameRecords(const SourceTable& table);

// From bright_stars.tsv: HDNUM, CONSTELLATION, VISMAG, HR, SAO, HIP (0: none),
// FLAMSTEED; and from extra_star_names.tsv, when given, further names of a
// star (HDNUM, NAMES ';'-separated) that no source gives. A name for an HD
// number that is no bright star is a SourceError naming the row.
std::vector<StarDesignationRecord> starDesignationRecords(const SourceTable& brightStars, const ShowconTable& showcon,
                                                         const SourceTable* extraNames = nullptr);

}  // namespace noctavel::catalogue_build
