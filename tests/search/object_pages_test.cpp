#include <gtest/gtest.h>

#include "search/information_pages.h"
#include "search/object_fields.h"
#include "search/page_fixture.h"

namespace noctavel {
namespace {

using testing::PageProgram;

struct ObjectPanel : PageProgram {
  void show(const std::string& name) {
    program.catalogue.currentObject = object(name);
    program.selection.kind = 1;
    showObjectPanelPage(program.screen, pages());
  }
};

TEST(ObjectPanelPage, ShowsTheOrionNebula) {
  ObjectPanel t;
  t.show("M42");
  EXPECT_EQ(t.rowText(47), "  Object Name: M42");
  EXPECT_EQ(t.rowText(48), "  AKA Orion Nebula");
  EXPECT_EQ(t.rowText(49), "  Object Type: BRIGHT NEBULA");
  EXPECT_EQ(t.rowText(50), "  Object Class: EN+RN");
  EXPECT_EQ(t.rowText(51), "  R.A.= 5Hr 35.27'  Dec= -5\xF8 23.38'");
  EXPECT_EQ(t.rowText(52), "  Object Magnitude:  4 V  Object Size: 90'x60'");
  EXPECT_EQ(t.rowText(53), "  Located in Orion");
  // The sky of the fixed default time (2026-01-15 21:00 UT) from Greenwich:
  // hour angle -0.93 h, altitude 31.9 (worked by hand).
  EXPECT_EQ(t.rowText(54).substr(0, 17), "  Alt  32 Az 164 ");
  EXPECT_EQ(t.rowText(55), "  Description is as follows:");
  EXPECT_EQ(t.rowText(56), "  Emission and reflection nebula");
  EXPECT_EQ(t.program.selection.pageJustShown, 1);
  const TextCell name = t.screen.screen.textGrid().cell(47, 3), type = t.screen.screen.textGrid().cell(49, 3);
  EXPECT_EQ(name.foreground, 14) << "the first two rows in the caller's colours";
  EXPECT_EQ(type.foreground, 15);
  EXPECT_EQ(type.background, 1);
}

TEST(ObjectPanelPage, AnObjectOfUnknownMagnitudeLeavesItsMagnitudeRowBlank) {
  ObjectPanel t;
  t.screen.screen.printAt(52, 3, "left from an earlier page");
  t.show("NGC 396");  // magnitude unknown, alternative name and class "-"
  EXPECT_EQ(t.rowText(48), "  AKA");
  EXPECT_EQ(t.rowText(50), "  Object Class:");
  EXPECT_EQ(t.rowText(52), "  Object Size: 37\"x18\"");
  EXPECT_EQ(t.rowText(53), "  Located in Pisces");
}

TEST(ObjectPanelPage, WritesNothingWhileNoObjectIsSelected) {
  ObjectPanel t;
  t.screen.screen.printAt(48, 4, "  No object selected");
  t.program.catalogue.currentObject = t.object("M42");
  t.program.selection.kind = 0;
  showObjectPanelPage(t.program.screen, t.pages());
  EXPECT_EQ(t.rowText(48), "     No object selected");
  EXPECT_EQ(t.rowText(47), "");
  EXPECT_EQ(t.program.selection.pageJustShown, 0);
}

// An object made up for the field rules: dashes inside fields and an
// abbreviation the constellation table does not hold.
DeepRecord oddObject() {
  DeepRecord object;
  object.OBJECT = "TEST 1";
  object.AKA = "Near-twin of M31";
  object.TYPE = "GALAXY-PAIR";
  object.CONST = "Xyz";
  object.SIZE = "3'-5'";
  object.CLASS = "Sb-Sc";
  object.DESCR = "made-up object";
  // RA 1.5 hours prints as 1Hr 30'. DEC -0.5 has 0 whole degrees, so the minus must be written
  // apart from the number or it would be lost. MAG is in tenths: 105 prints as 10.5.
  object.RA = 1.5;
  object.DEC = -0.5;
  object.MAG = 105;
  return object;
}

TEST(ObjectPanelPage, CutsFieldsAtTheirFirstDashInTheCurrentRecordItself) {
  ObjectPanel t;
  t.program.catalogue.currentObject = oddObject();
  t.program.selection.kind = 1;
  showObjectPanelPage(t.program.screen, t.pages());
  EXPECT_EQ(t.rowText(48), "  AKA Near");
  EXPECT_EQ(t.rowText(49), "  Object Type: GALAXY");
  EXPECT_EQ(t.rowText(50), "  Object Class: Sb");
  EXPECT_EQ(t.rowText(51), "  R.A.= 1Hr 30'  Dec= - 0\xF8 30'");
  EXPECT_EQ(t.rowText(52), "  Object Magnitude:  10.5  Object Size: 3'");
  EXPECT_EQ(t.rowText(53), "  Located in");
  EXPECT_EQ(t.rowText(56), "  made-up object") << "the description keeps its dashes";
  const DeepRecord& prepared = t.program.catalogue.currentObject;
  EXPECT_EQ(prepared.CLASS.view(), "Sb        ");
  EXPECT_EQ(prepared.AKA.trimmed(), "Near");
}

TEST(ObjectWindowPage, ShowsTheObjectInAWindowAndLeavesTheCursorForTheQuestion) {
  PageProgram t;
  t.program.catalogue.currentObject = t.object("M42");
  t.program.window.windowShadow = 1;
  showObjectWindowPage(t.windows(), t.pages());
  EXPECT_EQ(t.rowText(12, 13), "Object Name M42");
  EXPECT_EQ(t.rowText(13, 13), "Also known as Orion Nebula");
  EXPECT_EQ(t.rowText(14, 13), "Object Type: BRIGHT NEBULA    Class: EN+RN");
  EXPECT_EQ(t.rowText(15, 13), "R.A.= 5Hr 35.27'  Dec= -5\xF8 23.38'");
  EXPECT_EQ(t.rowText(16, 13), "Object Magnitude: 4 V    Object Size: 90'x60'");
  EXPECT_EQ(t.rowText(17, 13), "Located in Orion");
  EXPECT_EQ(t.rowText(18, 13), "Description as follows: Emission and reflection nebula");
  EXPECT_EQ(t.program.selection.kind, 1);
  EXPECT_EQ(t.screen.screen.cursorRow(), 18);
  EXPECT_EQ(t.screen.screen.cursorColumn(), 13);
  EXPECT_EQ(t.program.window.saveUnderSlot, 6);
  EXPECT_EQ(t.program.window.capturedFlag, 1) << "the window captured what it covers";
  EXPECT_EQ(t.program.window.shadowFlag, 0) << "the shadow was drawn";
  EXPECT_EQ(t.screen.screen.textGrid().cell(12, 13).foreground, 14);
  EXPECT_EQ(t.screen.screen.textGrid().cell(12, 13).background, 1);
}

TEST(ObjectWindowPage, LeavesRow20ToTheFinderQuestion) {
  PageProgram t;
  t.program.catalogue.currentObject = t.object("M42");
  showObjectWindowPage(t.windows(), t.pages());
  EXPECT_EQ(t.rowText(20, 13), "") << "the question \"Plot Finder chart?\" is written there";
  EXPECT_EQ(t.rowText(11, 13).substr(0, 15), "Alt  32 Az 164 ") << "the sky at the set time";
}

TEST(ObjectWindowPage, AnUnknownMagnitudeLeavesNothingBeforeTheSize) {
  PageProgram t;
  t.program.catalogue.currentObject = t.object("NGC 396");
  showObjectWindowPage(t.windows(), t.pages());
  EXPECT_EQ(t.rowText(13, 13), "Also known as");
  EXPECT_EQ(t.rowText(14, 13), "Object Type: GALAXY    Class:");
  EXPECT_EQ(t.rowText(16, 13), "Object Magnitude:     Object Size: 37\"x18\"");
}

TEST(ObjectWindowPage, WritesTheSpacedMinusAndKeepsTheCallersCapture) {
  PageProgram t;
  t.program.catalogue.currentObject = oddObject();
  t.program.window.capturedFlag = 1;  // the caller's window already holds slot 6
  showObjectWindowPage(t.windows(), t.pages());
  EXPECT_EQ(t.rowText(15, 13), "R.A.= 1Hr 30'  Dec= -  0\xF8 30'");
  EXPECT_EQ(t.rowText(17, 13), "Located in");
  EXPECT_FALSE(std::filesystem::exists(t.program.saveUnder.fileOf("dispobj.rbg"))) << "nothing captured over the caller's capture";
}

}  // namespace
}  // namespace noctavel
