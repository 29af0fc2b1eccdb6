#pragma once

#include <cstddef>

// The undersea world's per-level variants, one row each in build order,
// written in the notation that AtlantisVariants.cpp reads:
// - settings: entries joined by "; " ("dmg 1; repulsor; pforce 2000/-2000");
// - body and mouth rules: entries joined by ", ", each target:code, with
//   "<" before the target for smaller ones only and a trailing "!" for the
//   very-hard swap; "any" covers every entity; a target is a base kind
//   without its "_base" ending, or "player";
// - controllers: joined by " + ", each a class name without "Controller",
//   its targets ("<" smaller, ">" larger), then its values in parentheses.
namespace atlantis {

struct VariantRow {
  const char *name;
  const char *copies;
  // The kind it counts as when eaten: empty for the copied base, "-" for none.
  const char *countedAs;
  const char *settings;
  const char *bodyRules;
  const char *mouthRules;
  const char *controllers;
};

extern const VariantRow kVariantRows[];
extern const std::size_t kVariantRowCount;

} // namespace atlantis
