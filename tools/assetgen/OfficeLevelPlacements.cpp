#include "OfficeLevelPlacements.h"

const std::vector<OfficePlacement> &officeLevelPlacements() {
  // The small and the pointed things on the shelf, the creatures and cars on
  // the left floor (the boulder stands near x = -100), the forklifts and the
  // semi truck on the right floor beyond the basin.
  static const std::vector<OfficePlacement> placements = {
      {"thumb_tack_paperclip3_1", "tack_1", -580, true, 80},
      {"pc_ant_paperclip3_1", "ant_1", -555, true, 100},
      {"scissors_paperclip3_2", "scissors_2", -520, true, 300},
      {"staple_remover_paperclip3_2", "remover_2", -485, true, 250},
      {"guinea_pig_paperclip3_3", "guinea_pig_3", -440, true, 900},
      {"guinea_pig_paperclip3_4", "guinea_pig_4", -375, true, 900},
      {"hamster_paperclip3_2", "hamster_2", -615, false, 600},
      {"hamster_paperclip3_3", "hamster_3", -565, false, 700},
      {"office_worker_paperclip3_4", "worker_4", -520, false, 2000},
      {"security_guard_paperclip3_4", "guard_4", -480, false, 2200},
      {"office_worker_paperclip3_4a", "worker_4a", -440, false, 2000},
      {"office_worker_paperclip3_5b", "worker_5b", -400, false, 2000},
      {"pc_car_paperclip3_6", "car_6", -340, false, 1200},
      {"pickup_truck_paperclip3_7", "pickup_7", -270, false, 1200},
      {"pc_car_paperclip3_7", "car_7", -195, false, 1200},
      {"cube_truck_paperclip3_7", "cube_truck_7", -20, false, 1200},
      {"semi_cab_paperclip3_7", "semi_cab_7", 40, false, 1000},
      {"forklift_paperclip3_4a", "forklift_4a", 545, false, 3000},
      {"forklift_st_paperclip3_4a", "forklift_st_4a", 625, false, 3000},
      {"semi_truck_paperclip3_7", "semi_truck_7", 735, false, 800},
  };
  return placements;
}
