#pragma once
// The files of a registered station, for tests that start the program normally.

#include "support/temp_folder.h"

namespace vc::test {

// Writes the login file (VC1XYZ, chapter 012, report 599, name ANN, year 2026, offset 5), the
// shipped chapter table and a start-message flag of "NO", each unless the test wrote it already.
void writeRegisteredStation(const TempFolder& folder);

}  // namespace vc::test
