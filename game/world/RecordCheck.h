#pragma once

class BinaryFile;

// The level element readers read a whole record before they change the
// element. A record that runs past the end of the file, or holds a count the
// file cannot hold, leaves the file failed: the element keeps what it had and
// the damage is logged once, at the record where it happened.
//
// True when the file is still whole after the record; otherwise one log line
// naming the kind of record.
bool isRecordWhole(const BinaryFile &file, const char *kind);
