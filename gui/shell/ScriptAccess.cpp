/*
 * Keeps the getter, not its result, so each getScriptHost call runs the installed getter afresh.
 */
#include "shell/ScriptAccess.h"

namespace PGUI {

namespace {

ScriptHostGetter s_getter = nullptr;

} // namespace

ScriptAccess::~ScriptAccess() {}

ScriptAccess *getScriptHost() { return s_getter ? s_getter() : nullptr; }

void setScriptHostGetter(ScriptHostGetter getter) { s_getter = getter; }

} // namespace PGUI
