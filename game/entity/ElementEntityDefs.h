#pragma once

// The registry of entity definitions: a prototype for every definition name,
// built once at start-up by the catalogue builders.
class ElementEntityDefs {
public:
  // The type index of the prototype "paperclipball", which eat rules compare
  // against; -1 until the registry's final pass.
  static int getPaperclipBallTypeIndex() { return s_paperclipBallTypeIndex; }

private:
  static int s_paperclipBallTypeIndex;
};
