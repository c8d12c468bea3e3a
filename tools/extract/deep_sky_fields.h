#pragma once
// The text columns of a deep-sky record built from what d3-celestial says of
// an object: its type code (gg g s s0 sd i e oc gc dn bn sfr rn en pn snr),
// morphology, dimensions in arcminutes and magnitude.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace noctavel::extract {

// TYPE: "GALAXY", "OPEN CLUSTER", "GLOBULAR CLUSTER", "PLANETARY NEBULA",
// "BRIGHT NEBULA", "DARK NEBULA", or a type of its own ("SUPERNOVA REMNANT",
// "GALAXY CLUSTER", "STAR CLOUD", "DOUBLE STAR").
std::string objectType(std::string_view typeCode, std::string_view morph);

// The kind in words for the description: "spiral galaxy", "emission nebula".
// A galaxy's kind follows its morphology when that names one, else its type
// code.
std::string kindInWords(std::string_view typeCode, std::string_view morph);

// SIZE: "189'x61.7'", "12\"x10\"", "330'"; "-" when unknown.
std::string sizeText(std::string_view dimensions);

// CLASS: the morphology in at most 10 characters (a galaxy's numeric stage
// as its Hubble type, a Lynds dark nebula's opacity class); "-" when none.
// `opacity` is what the package gives as a dark nebula's magnitude.
std::string classText(std::string_view typeCode, std::string_view morph, std::string_view catalogue,
                      std::optional<double> opacity);

// Hubble type of a de Vaucouleurs stage (-5 .. 10).
std::string hubbleTypeOfStage(double stage);

// MAG in tenths; 32767 for unknown, and for dark nebulae, which have none.
std::int64_t magnitudeTenths(std::string_view typeCode, std::optional<double> magnitude);

}  // namespace noctavel::extract
