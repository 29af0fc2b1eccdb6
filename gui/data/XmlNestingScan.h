#pragma once

#include <cstddef>

// How deep TinyXML would nest the elements of a text, found without
// recursion so that a corrupt file can be refused before TinyXML recurses
// into it. The answer is never below TinyXML's own: where the scan cannot be
// sure how TinyXML reads the text, it counts every element start from there
// on and no end.
int xmlNestingDepth(const char *text, size_t size);
