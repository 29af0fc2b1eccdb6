#pragma once

#include <string>
#include <vector>

// Writes a length in metres with the unit that fits it best, from
// yoctometres to exaparsecs; the unit words come from the string table.
class UnitConverter {
public:
  struct Unit {
    std::string stem; // string keys are the stem + "_full" or "_abr"
    double metres;
  };

  static UnitConverter *getInstance();
  static void deleteInstance();

  // "1.23 centimetres", or "1m" abbreviated; "0" for a length no unit
  // takes (below the smallest, zero, negative or not a number).
  std::string formatSize(double metres, bool abbreviated) const;

  // Smallest first.
  const std::vector<Unit> &getUnits() const { return m_units; }

private:
  UnitConverter();
  UnitConverter(const UnitConverter &) = delete;
  UnitConverter &operator=(const UnitConverter &) = delete;

  std::vector<Unit> m_units;
  // A unit is taken a little below its own length, so 0.9996 m reads 1 m
  // rather than 999.6 mm.
  const double m_threshold = 0.9995;

  static UnitConverter *s_instance;
};
