/*
 * Lists and names Hamlib's radio models, loading its drivers before the first lookup.
 */
#include "radio/hamlib_models.h"

#include <hamlib/rig.h>

#include <algorithm>
#include <mutex>

namespace vc {

void prepareHamlib() {
  static std::once_flag once;
  // Concurrent first callers wait here until the drivers are loaded.
  std::call_once(once, [] {
    rig_set_debug(RIG_DEBUG_NONE);
    rig_load_all_backends();
  });
}

namespace {

std::string nameOf(const rig_caps& caps) { return std::string(caps.mfg_name) + " " + caps.model_name; }

}  // namespace

std::string hamlibModelName(int number) {
  prepareHamlib();
  // A null result means an unknown number, and becomes an empty name.
  const rig_caps* caps = rig_get_caps(static_cast<rig_model_t>(number));
  return caps ? nameOf(*caps) : "";
}

std::vector<RadioModel> hamlibModels() {
  prepareHamlib();
  std::vector<RadioModel> models;
  // The callback is a plain function pointer and can't capture, so the vector travels through the
  // data argument.
  rig_list_foreach(
      [](const rig_caps* caps, rig_ptr_t data) {
        static_cast<std::vector<RadioModel>*>(data)->push_back({static_cast<int>(caps->rig_model), nameOf(*caps)});
        return 1;  // go on
      },
      &models);
  std::sort(models.begin(), models.end(), [](const RadioModel& a, const RadioModel& b) {
    // Equal names fall back to the model number, which keeps their order fixed.
    return a.name != b.name ? a.name < b.name : a.number < b.number;
  });
  return models;
}

}  // namespace vc
