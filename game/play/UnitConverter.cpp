/*
 * Finds the largest unit that a length reaches, divides by it and joins the number to a word
 * looked up by the unit's stem. The table must stay in ascending order, because the search walks
 * it backwards and takes the first match.
 */
#include "play/UnitConverter.h"

#include <cstdio>

#include "text/StringTable.h"

UnitConverter *UnitConverter::s_instance = nullptr;

UnitConverter *UnitConverter::getInstance() {
  if (!s_instance)
    s_instance = new UnitConverter();
  return s_instance;
}

void UnitConverter::deleteInstance() {
  // Pointers handed out earlier are dead after this; the next getInstance builds a new converter.
  delete s_instance;
  s_instance = nullptr;
}

UnitConverter::UnitConverter()
    : m_units{{"yoctometers", 1e-24},
              {"zeptometers", 1e-21},
              {"attometers", 1e-18},
              {"femtometers", 1e-15},
              {"picometers", 1e-12},
              {"nanometers", 1e-9},
              {"micrometers", 1e-6},
              {"millimeters", 0.001},
              {"centimeters", 0.01},
              {"meters", 1.0},
              {"kilometers", 1000.0},
              {"megameters", 1e6},
              {"gigameters", 1e9},
              {"astronomicalunit", 1.496e11},
              {"kiloastronomicalunit", 1.496e14},
              {"parsec", 3.086e16},
              {"kiloparsec", 3.086e19},
              {"megaparsec", 3.086e22},
              {"gigaparsec", 3.086e25},
              {"teraparsec", 3.086e28},
              {"petaparsec", 3.086e31},
              {"exaparsec", 3.086e34}} {}

std::string UnitConverter::formatSize(double metres, bool abbreviated) const {
  const Unit *unit = nullptr;
  // Largest first. Every comparison with NaN is false, so NaN, like zero and
  // negative lengths, finds no unit and never indexes past the table.
  for (auto it = m_units.rbegin(); it != m_units.rend(); ++it) {
    // For 999.6 the kilometre limit is 999.5, so the result is 1 kilometre; 999.4 stays in metres
    // and prints as 999.
    if (it->metres * m_threshold <= metres) {
      unit = &*it;
      break;
    }
  }
  if (!unit)
    return "0";
  char number[64];
  // Three significant digits. The threshold keeps quotients between units 1000 apart below 999.5,
  // where rounding would switch the format to 1e+03; only lengths far beyond the largest unit get
  // an exponent.
  snprintf(number, sizeof(number), "%.3g", metres / unit->metres);
  StringTable *strings = StringTable::getInstance();
  if (abbreviated)
    return std::string(number) + strings->getString(unit->stem + "_abr");
  return std::string(number) + " " + strings->getString(unit->stem + "_full");
}
