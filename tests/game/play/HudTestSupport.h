#pragma once

// A temporary user folder and a string table whose texts name their keys,
// for tests of the head-up display's texts: a unit word reads "<stem>_full"
// or "<stem>_abr", so the test sees which key was asked for.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "data/DebugLog.h"
#include "data/Paths.h"
#include "play/UnitConverter.h"
#include "text/StringTable.h"

template <class Base> class HudTextFixtureOn : public Base {
protected:
  void SetUp() override {
    Base::SetUp();
    if (this->HasFatalFailure())
      return;
    char pattern[] = "/tmp/hudtext_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    std::string rows = row("numberoutofnumbereaten", "%1% of %2%") + row("digitgroupseparator", ",");
    for (const UnitConverter::Unit &unit : UnitConverter::getInstance()->getUnits())
      rows += row(unit.stem + "_full", unit.stem + "_full") + row(unit.stem + "_abr", unit.stem + "_abr");
    std::string path = m_dir + "/strings.xml";
    std::ofstream(path) << "<?xml version=\"1.0\"?><Workbook xmlns:ss=\"urn:x\"><ss:Worksheet><Table>" << rows
                        << "</Table></ss:Worksheet></Workbook>";
    StringTable *strings = StringTable::getInstance();
    strings->reload(); // no table of the game's lies beside the tests
    strings->loadFile(path);
  }
  void TearDown() override {
    UnitConverter::deleteInstance();
    StringTable::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    if (!m_dir.empty())
      std::system(("rm -rf '" + m_dir + "'").c_str());
    Base::TearDown();
  }

  static std::string row(const std::string &key, const std::string &text) {
    return "<Row><Cell><Data ss:Type=\"String\">" + key + "</Data></Cell><Cell><Data ss:Type=\"String\">" + text +
           "</Data></Cell></Row>";
  }

  std::string m_dir;
};

typedef HudTextFixtureOn<::testing::Test> HudTextFixture;
