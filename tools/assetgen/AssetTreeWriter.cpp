/*
 * Writes the asset tree below one base folder, from the picture atlas, strings and fonts to
 * skeletons, sounds and music. writeAll runs every step in order, the difficulty curves first,
 * while a caller that needs less can run single steps such as writeAtlas and writeStrings. The
 * steps gather lists from the art modules, turn them into bytes or an XML tree, and save them in a
 * folder made on demand. A failed step returns false and leaves a text in m_errors, the list that
 * is also handed to the writers outside the class.
 */
#include "AssetTreeWriter.h"

#include "OfficeDemoLevel.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "AnimationArt.h"
#include "ArrowArt.h"
#include "AtlasPacker.h"
#include "CampaignEndArt.h"
#include "CampaignScripts.h"
#include "CatalogueArt.h"
#include "UnderseaArt.h"
#include "FarmArt.h"
#include "ClayArt.h"
#include "CreatureArt.h"
#include "EntityGeometry.h"
#include "data/BinaryFile.h"
#include "DemoLevels.h"
#include "DigitArt.h"
#include "EffectArt.h"
#include "WaterEffectArt.h"
#include "HudArt.h"
#include "HudBarArt.h"
#include "FlatPng.h"
#include "FontMetrics.h"
#include "GuiArt.h"
#include "HatArt.h"
#include "PaperclipBallArt.h"
#include "PromptArt.h"
#include "Paperclip3Demo.h"
#include "LogoArt.h"
#include "MenuArt.h"
#include "MusicArt.h"
#include "OggVorbisWriter.h"
#include "OfficeArt.h"
#include "OfficeSkeletons.h"
#include "OfficeSounds.h"
#include "OfficeStrings.h"
#include "OptionsStrings.h"
#include "MedievalArt.h"
#include "MedievalSkeletons.h"
#include "MedievalSounds.h"
#include "MedievalStrings.h"
#include "SnowArt.h"
#include "SnowSkeletons.h"
#include "SnowSounds.h"
#include "SnowStrings.h"
#include "ProfileGalleryArt.h"
#include "PlayerSkeletons.h"
#include "SceneryArt.h"
#include "CampaignArt.h"
#include "CampaignCalibration.h"
#include "CampaignCurves.h"
#include "SkeletonFileWriter.h"
#include "SoundArt.h"
#include "StartupScriptWriter.h"
#include "WavWriter.h"
#include "WorldSelectArt.h"
#include "WaterArt.h"
#include "DemoLevelPieces.h"
#include "core/DifficultyCurveManager.h"
#include "core/LevelDefinitions.h"
#include "core/WorldNames.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"

namespace fs = std::filesystem;

namespace {

// The page width is fixed and the height follows from the packing; writeAtlas gives up when the
// height passes its limit.
const int kAtlasWidth = 4096;
const int kAtlasMaxHeight = 4096;

// The English texts of every key the program asks for so far.
const std::pair<const char *, const char *> kEnglishStrings[] = {
    {"windowtitle", "Munchora 5"},
    {"windowtitleasciisafe", "Munchora 5"},
    {"startgameloading", "Loading..."},
    {"ok", "OK"},
    {"yes", "Yes"},
    {"no", "No"},
    {"player1name", "Player 1"},
    {"twoplayername", "(2 players)"},
    {"digitgroupseparator", ","},
    {"numfrancssingular", "%1% franc"},
    {"numfrancsplural", "%1% francs"},
    {"paperclip_worldname", "Paperclip"},
    {"atlantis_worldname", "Atlantis"},
    {"house_worldname", "House"},
    {"worldufo_worldname", "UFO"},
    {"medieval_worldname", "Medieval"},
    {"clayocean_worldname", "Clay Ocean"},
    {"clayufo_worldname", "Clay UFO"},
    {"paperclip_hubname", "Paperclip Hub"},
    {"atlantis_hubname", "Atlantis Hub"},
    {"house_hubname", "House Hub"},
    {"worldufo_hubname", "UFO Hub"},
    {"medieval_hubname", "Medieval Hub"},
    {"clay_hubname", "Clay Hub"},
    {"numberoutofnumbereaten", "%1%/%2% eaten"},
    {"tip", "Tip"},
    {"tip_office_title", "The office"},
    {"tip_office_text", "Eat the paperclips, but keep away from the boss!"},
    {"tip_boost_title", "Boost"},
    {"tip_boost_text", "Hold Space, a mouse button or a gamepad's A button for a burst of speed!"},
    {"failureeaten", "You were eaten!"},
    {"failureeaten2", "One of you was eaten!"},
    {"failuretimeout", "You ran out of time!"},
    {"failurenothingsmaller", "There is nothing left that is small enough to eat."},
    {"torpedofail", "The torpedo got you!"},
    {"yoctometers_full", "yoctometers"},
    {"yoctometers_abr", "ym"},
    {"zeptometers_full", "zeptometers"},
    {"zeptometers_abr", "zm"},
    {"attometers_full", "attometers"},
    {"attometers_abr", "am"},
    {"femtometers_full", "femtometers"},
    {"femtometers_abr", "fm"},
    {"picometers_full", "picometers"},
    {"picometers_abr", "pm"},
    {"nanometers_full", "nanometers"},
    {"nanometers_abr", "nm"},
    {"micrometers_full", "micrometers"},
    {"micrometers_abr", "µm"},
    {"millimeters_full", "millimeters"},
    {"millimeters_abr", "mm"},
    {"centimeters_full", "centimeters"},
    {"centimeters_abr", "cm"},
    {"meters_full", "meters"},
    {"meters_abr", "m"},
    {"kilometers_full", "kilometers"},
    {"kilometers_abr", "km"},
    {"megameters_full", "megameters"},
    {"megameters_abr", "Mm"},
    {"gigameters_full", "gigameters"},
    {"gigameters_abr", "Gm"},
    {"astronomicalunit_full", "astronomical units"},
    {"astronomicalunit_abr", "AU"},
    {"kiloastronomicalunit_full", "kiloastronomical units"},
    {"kiloastronomicalunit_abr", "kAU"},
    {"parsec_full", "parsecs"},
    {"parsec_abr", "pc"},
    {"kiloparsec_full", "kiloparsecs"},
    {"kiloparsec_abr", "kpc"},
    {"megaparsec_full", "megaparsecs"},
    {"megaparsec_abr", "Mpc"},
    {"gigaparsec_full", "gigaparsecs"},
    {"gigaparsec_abr", "Gpc"},
    {"teraparsec_full", "teraparsecs"},
    {"teraparsec_abr", "Tpc"},
    {"petaparsec_full", "petaparsecs"},
    {"petaparsec_abr", "Ppc"},
    {"exaparsec_full", "exaparsecs"},
    {"exaparsec_abr", "Epc"},
    // The player's letter keys and the tablet question of the play screen.
    {"keyboardleft_w", "W"},
    {"keyboardleft_a", "A"},
    {"keyboardleft_s", "S"},
    {"keyboardleft_d", "D"},
    {"usingtabletswitch", "It looks like you are playing on a tablet. Switch to the tablet controls?"},
    {"nottablettablet", "Switch to tablet controls"},
    {"nottabletmouse", "Keep the mouse"},
};

// Goes through the input once, character by character, so the ampersand of a replacement is never
// escaped again: "a & b" becomes "a &amp; b". The bytes of a multi-byte UTF-8 character, such as
// the one in the micrometre sign, match no case and pass unchanged.
std::string escapeXml(const std::string &text) {
  std::string out;
  for (char c : text) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

} // namespace

// Later code joins paths by plain concatenation, so the base must end in a slash: "/tmp/x" becomes
// "/tmp/x/". An empty base stays empty and means the current folder, since a slash added to it
// would name the root of the file system.
AssetTreeWriter::AssetTreeWriter(std::string baseFolder) : m_base(std::move(baseFolder)) {
  if (!m_base.empty() && m_base.back() != '/')
    m_base += '/';
}

// Keeps the text for the caller and prints it at once. It changes no result by itself, so the step
// that calls it must also return false or clear its ok.
void AssetTreeWriter::error(const std::string &text) {
  m_errors.push_back(text);
  fprintf(stderr, "munch_assetgen: %s\n", text.c_str());
}

// Makes the folder with any missing parents and returns the full path, ending as the argument
// ended, so callers pass a trailing slash. A failure to create it is not reported here; it shows
// when the file inside cannot be opened.
std::string AssetTreeWriter::folder(const std::string &relative) const {
  std::string path = m_base + relative;
  std::error_code ignored;
  fs::create_directories(path, ignored);
  return path;
}

// Through a temporary file and a rename, so an interrupted run never leaves half a file.
bool AssetTreeWriter::writeBytes(const std::string &path, const unsigned char *data, size_t size) {
  // The temporary file lies beside its target, so the rename stays within one folder.
  std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    // The flush belongs to the test: a full disk may show only when buffered bytes go out, and it
    // has to be noticed before the old file is replaced.
    if (!out || !out.write(reinterpret_cast<const char *>(data), (std::streamsize)size) || !out.flush()) {
      error("cannot write " + temp);
      return false;
    }
  }
  std::error_code failed;
  // The inner block has ended by now, so the stream is closed before the file is renamed.
  fs::rename(temp, path, failed);
  if (failed) {
    // The message is built first because the remove below reuses the same error code and would
    // overwrite the reason.
    error("cannot replace " + path + ": " + failed.message());
    fs::remove(temp, failed);
    return false;
  }
  return true;
}

// Each call stands to the left of "&& ok", so it runs even after an earlier step has failed. With
// ok on the left, the first failure would skip all later steps, and their errors would stay unseen
// in this run.
bool AssetTreeWriter::writeAll() {
  // The level catalogue reads the tree's difficulty curves when it is first
  // made, which the level titles below do: the tree's own curves must be in
  // place by then, or the tool would report the curves of whatever tree was
  // there before, or of none.
  DemoLevelPieces::pointAtTree(m_base);
  // Drops catalogues and curves that were loaded earlier in the process, so that the next use
  // reads them again from this tree.
  LevelDefinitions::deleteInstance();
  DifficultyCurveManager::deleteInstance();
  bool ok = CampaignCalibration::writeCurves(m_base, m_errors);
  ok = writeAtlas() && ok;
  ok = writeStrings() && ok;
  ok = copyFonts() && ok;
  ok = writeFontOffsets() && ok;
  ok = writeAnimations() && ok;
  ok = writeGrowthCurves() && ok;
  ok = writeEntityGeometry() && ok;
  ok = writeSkeletons() && ok;
  ok = writeHatPositions() && ok;
  ok = writeSounds() && ok;
  ok = writeMusic() && ok;
  ok = writeStartupScripts(m_base, m_errors) && ok;
  ok = waterart::writeWaterPictures(m_base, m_errors) && ok;
  ok = writeLogoArt(m_base, m_errors) && ok;
  ok = writeMenuTitlePictures(m_base, m_errors) && ok;
  ok = campaignend::writeComicPanels(m_base, m_errors) && ok;
  ok = campaignend::writeCredits(m_base, m_errors) && ok;
  return ok;
}

// Collects the cells of every art module, packs them on one page, then writes the page as a PNG
// and the cell rectangles as imagemaps.xml. The cells keep their index throughout: cells[i],
// sizes[i] and places[i] describe the same picture, so the list must not be reordered or filtered
// once the sizes are taken. Cell names are not checked for duplicates here.
bool AssetTreeWriter::writeAtlas() {
  std::vector<ArtCell> cells = drawGuiArt();
  for (ArtCell &cell : drawArrowArt()) cells.push_back(cell);
  for (ArtCell &cell : drawAnimationArt())
    cells.push_back(cell);
  for (ArtCell &cell : drawShadowArt())
    cells.push_back(cell);
  for (ArtCell &cell : drawSceneryArt())
    cells.push_back(cell);
  for (ArtCell &cell : drawCampaignArt()) cells.push_back(cell);
  for (ArtCell &cell : drawEffectArt())
    cells.push_back(cell);
  for (ArtCell &cell : drawWaterEffectArt()) cells.push_back(cell);
  for (ArtCell &cell : drawCreatureArt())
    cells.push_back(cell);
  for (ArtCell &cell : drawHatArt())
    cells.push_back(cell);
  for (ArtCell &cell : drawMarkerArt())
    cells.push_back(cell);
  for (ArtCell &cell : drawHudArt()) cells.push_back(cell);
  for (ArtCell &cell : drawDigitArt()) cells.push_back(cell);
  for (ArtCell &cell : drawHudBarArt()) cells.push_back(cell);
  for (ArtCell &cell : drawPaperclipBallArt()) cells.push_back(cell);
  for (ArtCell &cell : waterart::drawWaterStripArt()) cells.push_back(cell);
  for (ArtCell &cell : drawOfficeArt()) cells.push_back(cell);
  for (ArtCell &cell : drawCatalogueArt()) cells.push_back(cell);
  for (ArtCell &cell : drawSnowArt()) cells.push_back(cell);
  for (ArtCell &cell : drawMedievalArt()) cells.push_back(cell);
  for (ArtCell &cell : underseaart::drawPictures()) cells.push_back(cell);
  for (ArtCell &cell : farmart::drawPictures()) cells.push_back(cell);
  for (ArtCell &cell : clayart::drawPictures()) cells.push_back(cell);
  for (ArtCell &cell : drawMenuArt()) cells.push_back(cell);
  for (ArtCell &cell : drawPromptArt()) cells.push_back(cell);
  for (ArtCell &cell : drawWorldSelectArt()) cells.push_back(cell);
  for (ArtCell &cell : drawProfileGalleryArt()) cells.push_back(cell);
  std::vector<std::pair<int, int>> sizes;
  for (const ArtCell &cell : cells)
    sizes.emplace_back(cell.canvas.width(), cell.canvas.height());
  // SDL's software renderer crashed drawing triangles from a page 1,024 by
  // 6,076: the page is as wide as the game's largest texture, and one taller
  // than 4,096 is an error.
  AtlasPacker packer(kAtlasWidth, 4);
  std::vector<AtlasPacker::Placement> places;
  // The height is known only after packing. Testing it here stops the step before a canvas of that
  // size is made and before any file is touched.
  if (!packer.pack(sizes, places) || packer.height() > kAtlasMaxHeight) {
    error("the toolkit pictures do not fit the atlas");
    return false;
  }

  Canvas atlas(packer.width(), packer.height());
  for (size_t i = 0; i < cells.size(); i++)
    atlas.place(cells[i].canvas, places[i].x, places[i].y);

  std::vector<unsigned char> png;
  if (!encodeUnfilteredPng(atlas.toPixels(), atlas.width(), atlas.height(), png)) {
    error("the atlas could not be encoded");
    return false;
  }
  std::string graphics = folder("assets/built/graphics/");
  // A failed picture does not end the step; the XML is still tried, and ok carries the failure to
  // the return.
  bool ok = writeBytes(graphics + atlasName() + ".png", png.data(), png.size());

  XmlElement root("imagemaps");
  XmlElement map("imagemap");
  // The map's name is also the stem of the PNG's file name, so both come from atlasName().
  map.setString("name", atlasName());
  map.setString("alwaysneeded", "true");
  map.setInt("width", atlas.width());
  map.setInt("height", atlas.height());
  map.setString("usemipmaps", "false");
  for (size_t i = 0; i < cells.size(); i++) {
    XmlElement cell("cell");
    cell.setString("name", cells[i].name);
    cell.setInt("x1", places[i].x);
    cell.setInt("y1", places[i].y);
    // The second corner is exclusive: the 64 by 48 arrow placed at (100, 200) gets x2 164 and y2
    // 248, so x2 minus x1 is the width.
    cell.setInt("x2", places[i].x + cells[i].canvas.width());
    cell.setInt("y2", places[i].y + cells[i].canvas.height());
    // Only cells drawn at another size carry the attribute: a world badge writes 0.5, while the
    // helper arrow with its 1.0 writes nothing.
    if (cells[i].scaleFromRaw != 1.0)
      cell.setDouble("scalefromraw", cells[i].scaleFromRaw);
    map.addChild(cell);
  }
  root.addChild(map);
  XmlDocument doc;
  doc.setRoot(root);
  if (!doc.saveFile(graphics + "imagemaps.xml")) {
    error("cannot write " + graphics + "imagemaps.xml");
    ok = false;
  }
  return ok;
}

// Builds the whole table as text and parses it before saving, so a malformed table is caught here
// and not when the game starts.
bool AssetTreeWriter::writeStrings() {
  // The spreadsheet layout the string table reads: one row per key, the key
  // in the first cell and the text in the second.
  std::string text = "<Workbook>\n <ss:Worksheet ss:Name=\"english\">\n  <Table>\n";
  // The pairs of C strings are converted to std::string, so that the lists of the other modules
  // can be added to the same vector.
  std::vector<std::pair<std::string, std::string>> rows(std::begin(kEnglishStrings), std::end(kEnglishStrings));
  // Every writer's keys in one table, each list after the last.
  auto add = [&rows](const auto &list) { rows.insert(rows.end(), list.begin(), list.end()); };
  // Lists are appended as they come, with no search for repeated keys: a key that two lists share
  // gives two rows, the one from the earlier list first.
  add(officeStrings());
  add(catalogueStrings());
  add(snowStrings());
  add(medievalStrings());
  add(underseaart::strings());
  add(farmart::strings());
  add(clayart::strings());
  add(logoScreenStrings());
  add(OfficeDemo::strings());
  add(menuStrings());
  add(promptStrings());
  add(Paperclip3Demo::strings());
  add(worldSelectStrings());
  add(optionsStrings());
  add(campaignend::strings());
  add(CampaignScripts::strings());
  add(profileGalleryStrings());
  for (const auto &entry : rows)
    text += "   <Row><Cell><Data>" + escapeXml(entry.first) + "</Data></Cell><Cell><Data>" + escapeXml(entry.second) +
            "</Data></Cell></Row>\n";
  text += "  </Table>\n </ss:Worksheet>\n</Workbook>\n";
  XmlDocument doc;
  doc.parse(text);
  std::string path = folder("assets/editabledirect/strings/") + "english_strings.xml";
  // An invalid root means the text did not parse. The test stands before the save, so an existing
  // string file is not replaced by a broken one.
  if (!doc.getRoot().isValid() || !doc.saveFile(path)) {
    error("cannot write " + path);
    return false;
  }
  return true;
}

// Reads two installed fonts and writes them under the file names given in the copies table. Each
// font is handled by itself, so when one is missing the other is still written and the step
// returns false at the end.
bool AssetTreeWriter::copyFonts() {
  std::string fonts = folder("assets/editabledirect/fonts/");
  bool ok = true;
  const std::pair<const char *, const char *> copies[] = {{boldFontSource(), "popbold.ttf"},
                                                           {regularFontSource(), "ar.ttf"}};
  for (const auto &copy : copies) {
    std::ifstream in(copy.first, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened yields no bytes, so this one test covers both a missing and an
    // empty font.
    if (bytes.empty()) {
      error(std::string("cannot read ") + copy.first + " (install fonts-dejavu-core)");
      ok = false;
      continue;
    }
    if (std::string(copy.second) == "popbold.ttf") {
      // The caption fonts lay a line out in half the face's line height,
      // drawn 0.22 of it higher. A taller line box (ascender 1.164 em, line
      // gap 0.3 em) puts this face's 0.729 em capitals in the middle of
      // that half, with room below for the descenders.
      std::string why;
      // The three values add up to a line of 1.7 em, so half of it is 0.85 em. The baseline, 1.164
      // em down, is drawn 0.22 times 1.7, or 0.374 em, higher and lands at 0.79 em. Capitals of
      // 0.729 em then reach from 0.061 to 0.79 em, with about 0.06 em free above and below.
      // Changing one value shifts the captions, so work this out again.
      if (!setFontVerticalMetrics(bytes, 1.164, 0.236, 0.3, &why)) {
        error(std::string("cannot adjust ") + copy.first + ": " + why);
        ok = false;
        // The font is left out altogether when it cannot be adjusted, since with its own metrics
        // the captions would sit wrongly.
        continue;
      }
    }
    ok = writeBytes(fonts + copy.second, bytes.data(), bytes.size()) && ok;
  }
  return ok;
}

bool AssetTreeWriter::writeFontOffsets() {
  // An empty table: the expected version and no font entries.
  std::string path = folder("assets/editabledirect/") + "andfontofse.bin";
  BinaryFile file;
  if (!file.openForWrite(path)) {
    error("cannot write " + path);
    return false;
  }
  // The version comes first and the number of entries second; both are zero, so their order shows
  // only here.
  file.writeInt(0);
  file.writeInt(0);
  // Closing is checked as well as opening, because a write error can appear as late as this.
  if (!file.close()) {
    error("cannot write " + path);
    return false;
  }
  return true;
}

// Writes a single definition from the small frame table below; another pose is one more row there.
bool AssetTreeWriter::writeAnimations() {
  struct Frame {
    const char *cell;
    double offsetY;
    bool smoothIn, smoothOut;
  };
  // A looping idle: the creature squashes and springs back, eased at both ends.
  const Frame idle[] = {{"blob0", 0, true, true}, {"blob1", 2, true, true}};
  XmlElement root("animationdefs");
  XmlElement def("animationdef");
  def.setString("name", "blobidle");
  def.setBool("looping", true);
  def.setDouble("time", 0.9);
  def.setDouble("centerx", 0.5);
  def.setDouble("centery", 0.9);
  // Frames refer to their pictures by name, so the names in the table must match the cells
  // drawAnimationArt makes.
  for (const Frame &f : idle) {
    XmlElement frame("frame");
    frame.setString("cellname", f.cell);
    frame.setDouble("offsety", f.offsetY);
    frame.setBool("interpolate", true);
    frame.setBool("smoothin", f.smoothIn);
    frame.setBool("smoothout", f.smoothOut);
    def.addChild(frame);
  }
  root.addChild(def);
  XmlDocument doc;
  doc.setRoot(root);
  std::string path = folder("assets/editabledirect/") + "animationdefs.xml";
  if (!doc.saveFile(path)) {
    error("cannot write " + path);
    return false;
  }
  return true;
}

// Gives every sub-level the same standard curve. The layout is a count, then for each level its
// name, its number of points and the points as pairs of doubles.
bool AssetTreeWriter::writeGrowthCurves() {
  const std::vector<std::pair<double, double>> &points = CampaignCurves::standardGrowthCurve();
  std::string path = folder("assets/editabledirect/") + "growthcurves.bin";
  BinaryFile file;
  if (!file.openForWrite(path)) {
    error("cannot write " + path);
    return false;
  }
  // The count is written from the constant while the loop below runs over the names. The two have
  // to agree, or a reader that trusts the count would stop early or run on past the last level.
  file.writeInt((int32_t)DemoLevels::kSubLevelCount);
  for (const char *name : DemoLevels::kSubLevelNames) {
    file.writeString(name);
    file.writeInt((int32_t)points.size());
    for (const auto &p : points) {
      file.writeDouble(p.first);
      file.writeDouble(p.second);
    }
  }
  if (!file.close()) {
    error("cannot write " + path);
    return false;
  }
  return true;
}

// Geometry is made for exactly the names entityGeometryNames() returns.
bool AssetTreeWriter::writeEntityGeometry() {
  XmlElement root = makeEntityGeometry(entityGeometryNames());
  XmlDocument doc;
  doc.setRoot(root);
  std::string path = folder("assets/editabledirect/") + "entityintersections.xml";
  if (!doc.saveFile(path)) {
    error("cannot write " + path);
    return false;
  }
  return true;
}

bool AssetTreeWriter::writeSkeletons() {
  std::string path = folder("assets/editabledirect/") + "skeletons.bin";
  if (!SkeletonFileWriter::writeFile(path, allSkeletons())) {
    error("cannot write " + path);
    return false;
  }
  return true;
}

// Joins the skeletons of all modules into one list, the player's first. Kept apart from the
// writing, so the list can be had without touching a file. Names are not compared, so each module
// has to keep its own distinct from the others.
std::vector<SkeletonFileWriter::SkeletonSpec> AssetTreeWriter::allSkeletons() {
  std::vector<SkeletonFileWriter::SkeletonSpec> skeletons = makePlayerSkeletons();
  for (const SkeletonFileWriter::SkeletonSpec &office : makeOfficeSkeletons())
    skeletons.push_back(office);
  for (const SkeletonFileWriter::SkeletonSpec &skeleton : makeCatalogueSkeletons()) skeletons.push_back(skeleton);
  for (const SkeletonFileWriter::SkeletonSpec &skeleton : makeSnowSkeletons()) skeletons.push_back(skeleton);
  for (const SkeletonFileWriter::SkeletonSpec &skeleton : makeMedievalSkeletons()) skeletons.push_back(skeleton);
  for (const SkeletonFileWriter::SkeletonSpec &skeleton : underseaart::makeSkeletons()) skeletons.push_back(skeleton);
  for (const SkeletonFileWriter::SkeletonSpec &skeleton : farmart::makeSkeletons()) skeletons.push_back(skeleton);
  for (const SkeletonFileWriter::SkeletonSpec &skeleton : clayart::makeSkeletons()) skeletons.push_back(skeleton);
  return skeletons;
}

// Writes one hat entry for each player and world, 14 in all, followed by one charworld entry for
// each of the 7 worlds.
bool AssetTreeWriter::writeHatPositions() {
  // Each hat sits on its creature's "hat" bone, a little above the bone's
  // end; the top views lie flatter and the clay hats are chunkier.
  struct Place {
    float posY, scale;
  };
  // Indexed by world number, so the rows must stay in the order of the worlds. Both loops below
  // count to 7: a new world needs a row here and a higher bound in each of them.
  const Place kPlaces[] = {{-30, 1.0f}, {-40, 0.9f}, {-30, 1.0f}, {-40, 0.9f}, {-40, 1.0f}, {-45, 1.1f}, {-45, 1.1f}};
  XmlElement root("hatspositions");
  XmlElement hats("hats");
  for (const char *player : {"player1", "player2"}) {
    for (int world = 0; world < 7; ++world) {
      XmlElement hat("hat");
      // The key joins the creature's name and the player, with an ending such as "_player1". It
      // uses the name just as worldPlayerEntityName gives it, unlike the lookup of the scale
      // below.
      hat.setString("thatname", worldPlayerEntityName(world) + "_" + player);
      // The hat and its offset scale with the creature's skeleton units.
      const std::string creature = worldPlayerEntityName(world);
      // The scale table spells this one creature differently, so its name is translated for the
      // lookup alone. With a factor of 0.5, a row's scale of 0.9 is written as 0.45.
      const float factor = creatureScale(creature == "ufo_top_down" ? "ufo_topdown" : creature).factor;
      hat.setFloat("posx", 0.0f);
      hat.setFloat("posy", kPlaces[world].posY);
      hat.setFloat("angle", 0.0f);
      hat.setFloat("scale", kPlaces[world].scale * factor);
      // The two sets of values for the menus are neutral: no shift, no turn and full size.
      hat.setFloat("guiposx", 0.0f);
      hat.setFloat("guiposy", 0.0f);
      hat.setFloat("guiangle", 0.0f);
      hat.setFloat("guiscale", 1.0f);
      hat.setFloat("charguiposx", 0.0f);
      hat.setFloat("charguiposy", 0.0f);
      hat.setFloat("charguiangle", 0.0f);
      hat.setFloat("charguiscale", 1.0f);
      hats.addChild(hat);
    }
  }
  root.addChild(hats);
  XmlElement worlds("charworlds");
  for (int world = 0; world < 7; ++world) {
    // These entries carry no name, so only their position in the list can tie them to a world;
    // keep one for each world, in order.
    XmlElement item("charworld");
    item.setDouble("worldposx", 0.0);
    item.setDouble("worldposy", 0.0);
    item.setDouble("worldangle", 0.0);
    item.setDouble("worldscale", 1.0);
    item.setDouble("charposx", 0.0);
    item.setDouble("charposy", 0.0);
    item.setDouble("charangle", 0.0);
    item.setDouble("charscale", 1.0);
    worlds.addChild(item);
  }
  root.addChild(worlds);
  XmlDocument doc;
  doc.setRoot(root);
  std::string path = folder("assets/editabledirect/") + "hatsposdata.xml";
  if (!doc.saveFile(path)) {
    error("cannot write " + path);
    return false;
  }
  return true;
}

// The menu loop, the level songs and the silence a voice without a file
// plays.
bool AssetTreeWriter::writeMusic() {
  std::string sounds = folder("assets/built/sounds/");
  // 2205 zero samples at 22050 a second make a tenth of a second of silence.
  std::vector<unsigned char> silence = WavWriter::encode(std::vector<int16_t>(2205, 0), 22050);
  bool ok = writeBytes(sounds + "silence.wav", silence.data(), silence.size());
  for (const MusicArt &piece : makeMusic()) {
    std::vector<unsigned char> bytes = OggVorbisWriter::encode(piece.wave, piece.rate);
    // An empty result is taken as a failed encoding. The piece is skipped, so no empty song file
    // is written, and the remaining pieces still follow.
    if (bytes.empty()) {
      error("cannot encode " + piece.file);
      ok = false;
      continue;
    }
    ok = writeBytes(sounds + piece.file, bytes.data(), bytes.size()) && ok;
  }
  return ok;
}

// Writes each sound as a WAV file and describes all of them in one soundeffects.xml. One-shot
// sounds become "sound" entries with samples, loops become "loopsound" entries, and file names go
// in without the ".wav" ending.
bool AssetTreeWriter::writeSounds() {
  std::string sounds = folder("assets/built/sounds/");
  bool ok = true;
  XmlElement root("soundeffects");
  const std::vector<SoundArt> gulps = makeGulpSounds();
  // The gulps must stay at the front of the list: the voice count below knows them only by an
  // index smaller than gulps.size().
  std::vector<SoundArt> all = gulps;
  for (const SoundArt &voice : makePlayerVoiceSounds())
    all.push_back(voice);
  for (const SoundArt &splash : makeSplashSounds()) all.push_back(splash);
  for (const SoundArt &bite : makeOfficeSounds())
    all.push_back(bite);
  for (const SoundArt &counter : campaignend::makeCounterSounds()) all.push_back(counter);
  for (size_t i = 0; i < all.size(); ++i) {
    const SoundArt &sound = all[i];
    std::vector<unsigned char> bytes = WavWriter::encode(WavWriter::toPcm(sound.wave), sound.rate);
    ok = writeBytes(sounds + sound.name + ".wav", bytes.data(), bytes.size()) && ok;
    XmlElement effect("sound");
    effect.setString("name", sound.name);
    effect.setDouble("mintimeapart", 0.1);
    // Two voices for a gulp, so two meals swallowed together are both
    // heard; a player speaks with one.
    const int voices = i < gulps.size() ? 2 : 1;
    // Both samples of a gulp name the same file, so the second voice costs an entry but no second
    // WAV.
    for (int voice = 0; voice < voices; ++voice) {
      XmlElement sample("sample");
      sample.setString("filename", sound.name);
      sample.setDouble("volume", sound.volume);
      effect.addChild(sample);
    }
    root.addChild(effect);
  }
  // The loops entities keep running while they live.
  for (const SoundArt &loop : makeOfficeLoopSounds()) {
    // Loops take no part in the list above, because their entry has other attributes: the file and
    // a number stand on the entry itself instead of in samples.
    std::vector<unsigned char> bytes = WavWriter::encode(WavWriter::toPcm(loop.wave), loop.rate);
    ok = writeBytes(sounds + loop.name + ".wav", bytes.data(), bytes.size()) && ok;
    XmlElement entry("loopsound");
    entry.setString("name", loop.name);
    entry.setString("filename", loop.name);
    entry.setInt("num", 2);
    entry.setDouble("volume", loop.volume);
    root.addChild(entry);
  }
  // These writers receive the same root that the loops above filled, so they have to run before
  // the document is saved.
  ok = writeCatalogueSounds(sounds, root, m_errors) && ok;
  ok = writeSnowSounds(sounds, root, m_errors) && ok;
  ok = writeMedievalSounds(sounds, root, m_errors) && ok;
  ok = underseaart::writeSounds(sounds, root, m_errors) && ok;
  ok = farmart::writeSounds(sounds, root, m_errors) && ok;
  ok = clayart::writeSounds(sounds, root, m_errors) && ok;
  XmlDocument doc;
  doc.setRoot(root);
  // Saved last, and even if some WAV failed: the table then still names that sound, and only the
  // false result and m_errors tell of the gap.
  if (!doc.saveFile(sounds + "soundeffects.xml")) {
    error("cannot write " + sounds + "soundeffects.xml");
    ok = false;
  }
  return ok;
}
