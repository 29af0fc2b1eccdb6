#pragma once

#include <string>
#include <vector>

// The two curve files a generated level is named in. The growth curves
// already in the tree are kept (the demo levels wrote theirs); a name given
// again takes its new curve.
namespace CampaignCurves {

struct Curve {
  std::string name;
  std::vector<std::pair<double, double>> points;
};

// A hit takes more area from a bigger creature: the curve every generated
// level uses rises with area and holds its last value past the last point.
const std::vector<std::pair<double, double>> &standardGrowthCurve();

bool mergeGrowthCurves(const std::string &path, const std::vector<Curve> &curves);
// The two sections of the file, in order.
bool writeDifficultyCurves(const std::string &path, const std::vector<Curve> &curves,
                           const std::vector<Curve> &second);

} // namespace CampaignCurves
