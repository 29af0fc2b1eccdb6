/*
 * Stores growth and difficulty curves in binary files that share one record form: a name, a point
 * count, then the points as pairs of doubles. Growth curves are merged over what their file
 * already holds, while difficulty curves replace theirs outright. Both writers return false when
 * the output cannot be opened or does not close well.
 */
#include "CampaignCurves.h"

#include <map>

#include "data/BinaryFile.h"

namespace CampaignCurves {

namespace {

void writeCurve(BinaryFile &file, const std::string &name, const std::vector<std::pair<double, double>> &points) {
  file.writeString(name);
  file.writeInt(static_cast<int32_t>(points.size()));
  for (const auto &p : points) {
    file.writeDouble(p.first);
    file.writeDouble(p.second);
  }
}

} // namespace

const std::vector<std::pair<double, double>> &standardGrowthCurve() {
  static const std::vector<std::pair<double, double>> points = {{0, 5}, {1000, 40}, {10000, 300}, {100000, 2000}};
  return points;
}

bool mergeGrowthCurves(const std::string &path, const std::vector<Curve> &curves) {
  std::map<std::string, std::vector<std::pair<double, double>>> all;
  BinaryFile in;
  // A file that cannot be opened leaves the map empty, so a first run simply creates it.
  if (in.openForRead(path)) {
    const int32_t count = in.readCount(9);
    for (int32_t c = 0; c < count && in.ok(); ++c) {
      const std::string name = in.readString();
      const int32_t n = in.readCount(16);
      std::vector<std::pair<double, double>> points;
      for (int32_t p = 0; p < n && in.ok(); ++p) {
        const double x = in.readDouble();
        // x is read in its own statement because C++ does not fix the order in which a call's
        // arguments are evaluated.
        points.emplace_back(x, in.readDouble());
      }
      // A record cut short by a failed read is not kept.
      if (in.ok())
        all[name] = points;
    }
    // Closed before the same path is opened for writing.
    in.close();
  }
  for (const Curve &curve : curves)
    all[curve.name] = curve.points;
  BinaryFile out;
  if (!out.openForWrite(path))
    return false;
  out.writeInt(static_cast<int32_t>(all.size()));
  // The map yields its entries sorted by name, whatever order they were given in.
  for (const auto &entry : all)
    writeCurve(out, entry.first, entry.second);
  return out.close();
}

bool writeDifficultyCurves(const std::string &path, const std::vector<Curve> &curves,
                           const std::vector<Curve> &second) {
  BinaryFile out;
  if (!out.openForWrite(path))
    return false;
  for (const std::vector<Curve> *section : {&curves, &second}) {
    out.writeInt(static_cast<int32_t>(section->size()));
    for (const Curve &curve : *section)
      writeCurve(out, curve.name, curve.points);
  }
  return out.close();
}

} // namespace CampaignCurves
