/*
 * A fresh rule matches no entity until its fields are set.
 */
#include "entity/EatRule.h"

EatRule::EatRule() = default;
