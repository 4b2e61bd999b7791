#pragma once
// The radios Hamlib knows, for the operator to choose from.

#include <string>
#include <vector>

namespace vc {

struct RadioModel {
  int number = 0;    // Hamlib's model number
  std::string name;  // maker and model, e.g. "Yaesu FT-991"
};

// Every model, sorted by name.
std::vector<RadioModel> hamlibModels();

// The maker and model of a model number, e.g. "Hamlib NET rigctl"; "" for a number Hamlib lacks.
std::string hamlibModelName(int number);

// Loads Hamlib's radio drivers and silences its trace output, once per program; every use of
// Hamlib calls it first.
void prepareHamlib();

}  // namespace vc
