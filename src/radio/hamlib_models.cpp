#include "radio/hamlib_models.h"

#include <hamlib/rig.h>

#include <algorithm>
#include <mutex>

namespace vc {

void prepareHamlib() {
  static std::once_flag once;
  std::call_once(once, [] {
    rig_set_debug(RIG_DEBUG_NONE);
    rig_load_all_backends();
  });
}

std::vector<RadioModel> hamlibModels() {
  prepareHamlib();
  std::vector<RadioModel> models;
  rig_list_foreach(
      [](const rig_caps* caps, rig_ptr_t data) {
        std::string name = std::string(caps->mfg_name) + " " + caps->model_name;
        static_cast<std::vector<RadioModel>*>(data)->push_back({static_cast<int>(caps->rig_model), std::move(name)});
        return 1;  // go on
      },
      &models);
  std::sort(models.begin(), models.end(), [](const RadioModel& a, const RadioModel& b) {
    return a.name != b.name ? a.name < b.name : a.number < b.number;
  });
  return models;
}

}  // namespace vc
