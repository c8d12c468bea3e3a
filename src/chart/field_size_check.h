#pragma once
// Telescope fields come from set-up texts and files, so a mapping first makes
// sure its field can scale a picture at all.

namespace noctavel {

// Throws RuntimeError: division by zero for a field of 0, an illegal
// function call for a negative or non-finite field.
void requireUsableField(float fieldDegrees);

}  // namespace noctavel
