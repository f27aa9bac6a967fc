// Builds the Debian package from this build tree, unpacks it into a fresh
// folder and checks what a machine would get from `apt install`.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct CommandResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), got);
  result.status = pclose(pipe);
  return result;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> SplitList(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, separator)) {
    auto first = part.find_first_not_of(" \t\n");
    auto last = part.find_last_not_of(" \t\n");
    if (first != std::string::npos) parts.push_back(part.substr(first, last - first + 1));
  }
  return parts;
}

// "libqt6core6 (>= 6.4.0)" names the package libqt6core6.
std::string PackageName(const std::string& dependency) { return dependency.substr(0, dependency.find_first_of(" (|")); }

// The [Desktop Entry] group of a desktop file as key to value.
std::map<std::string, std::string> DesktopEntry(const std::string& text) {
  std::map<std::string, std::string> entry;
  bool in_group = false;
  std::stringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) {
    if (!line.empty() && line.front() == '[') {
      in_group = line == "[Desktop Entry]";
      continue;
    }
    auto equals = line.find('=');
    if (in_group && equals != std::string::npos) entry[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return entry;
}

struct PngSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// A PNG starts with its 8-byte signature and the IHDR chunk, which holds the
// width and height as big-endian 32-bit numbers.
bool ReadPngSize(const fs::path& path, PngSize& size) {
  std::string bytes = ReadText(path);
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 24) return false;
  for (std::size_t i = 0; i < sizeof kSignature; ++i) {
    if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return false;
  }
  if (bytes.compare(12, 4, "IHDR") != 0) return false;
  auto be32 = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  size = {be32(16), be32(20)};
  return true;
}

class DebianPackage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "timesight-deb-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    work_ = pattern;
    CommandResult made = RunCommand(Quoted(TIMESIGHT_CPACK) + " -G DEB --config " +
                             Quoted(std::string(TIMESIGHT_BUILD_DIR) + "/CPackConfig.cmake") + " -B " +
                             Quoted(work_.string()));
    build_log_ = made.output;
    if (made.status != 0) return;
    for (const auto& item : fs::directory_iterator(work_)) {
      if (item.path().extension() == ".deb") deb_ = item.path();
    }
    if (deb_.empty()) return;
    root_ = work_ / "root";
    CommandResult unpacked = RunCommand("dpkg-deb -x " + Quoted(deb_.string()) + " " + Quoted(root_.string()));
    build_log_ += unpacked.output;
    if (unpacked.status != 0) root_.clear();
  }

  static void TearDownTestSuite() {
    std::error_code ignored;
    if (!work_.empty()) fs::remove_all(work_, ignored);
  }

  void SetUp() override {
    ASSERT_FALSE(deb_.empty()) << "cpack made no package:\n" << build_log_;
    ASSERT_FALSE(root_.empty()) << "dpkg-deb could not unpack the package:\n" << build_log_;
  }

  static std::string Field(const std::string& name) {
    CommandResult field = RunCommand("dpkg-deb -f " + Quoted(deb_.string()) + " " + name);
    EXPECT_EQ(field.status, 0) << field.output;
    auto end = field.output.find_last_not_of("\n");
    return end == std::string::npos ? std::string() : field.output.substr(0, end + 1);
  }

  static std::vector<std::string> DependedOn() {
    std::vector<std::string> names;
    for (const std::string& dependency : SplitList(Field("Depends"), ',')) names.push_back(PackageName(dependency));
    return names;
  }

  static fs::path Installed(const std::string& path) { return root_ / path; }

  static inline fs::path work_;
  static inline fs::path deb_;
  static inline fs::path root_;
  static inline std::string build_log_;
};

TEST_F(DebianPackage, NamesThePackageAndItsVersion) {
  EXPECT_EQ(Field("Package"), "timesight");
  EXPECT_EQ(Field("Version"), TIMESIGHT_VERSION);
  CommandResult architecture = RunCommand("dpkg --print-architecture");
  ASSERT_EQ(architecture.status, 0);
  EXPECT_EQ(Field("Architecture") + "\n", architecture.output);
  EXPECT_EQ(deb_.filename().string(), "timesight_" + std::string(TIMESIGHT_VERSION) + "_" +
                                           Field("Architecture") + ".deb");
}

struct FileRow {
  const char* name;
  const char* path;
  bool executable;
};

TEST_F(DebianPackage, HoldsTheProgramItsDesktopEntryAndMetainfo) {
  const FileRow rows[] = {
      {"program", "usr/bin/timesight", true},
      {"desktop entry", "usr/share/applications/timesight.desktop", false},
      {"AppStream metainfo", "usr/share/metainfo/io.github.timesight.timesight.metainfo.xml", false},
  };
  for (const FileRow& row : rows) {
    SCOPED_TRACE(row.name);
    fs::path path = Installed(row.path);
    ASSERT_TRUE(fs::is_regular_file(path)) << path;
    EXPECT_GT(fs::file_size(path), 0u);
    bool runnable = (fs::status(path).permissions() & fs::perms::owner_exec) != fs::perms::none;
    EXPECT_EQ(runnable, row.executable);
  }
  EXPECT_EQ(ReadText(Installed("usr/bin/timesight")).substr(0, 4), "\x7f" "ELF");
}

TEST_F(DebianPackage, HoldsTheIconInEveryHicolorSize) {
  const std::uint32_t sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
  for (std::uint32_t size : sizes) {
    std::string dir = std::to_string(size) + "x" + std::to_string(size);
    SCOPED_TRACE(dir);
    fs::path icon = Installed("usr/share/icons/hicolor/" + dir + "/apps/timesight.png");
    PngSize found;
    ASSERT_TRUE(ReadPngSize(icon, found)) << icon << " is not a PNG";
    EXPECT_EQ(found.width, size);
    EXPECT_EQ(found.height, size);
  }
}

TEST_F(DebianPackage, HoldsNothingOutsideTheProgramsPlaces) {
  std::vector<std::string> strays;
  for (const auto& item : fs::recursive_directory_iterator(root_)) {
    if (!item.is_regular_file()) continue;
    std::string path = fs::relative(item.path(), root_).string();
    bool known = path == "usr/bin/timesight" || path == "usr/bin/timesight-cli" ||
                 path.starts_with("usr/share/applications/") || path.starts_with("usr/share/metainfo/") ||
                 path.starts_with("usr/share/icons/hicolor/") || path.starts_with("usr/share/man/man1/") ||
                 path.starts_with("usr/share/doc/timesight/");
    if (!known) strays.push_back(path);
  }
  EXPECT_TRUE(strays.empty()) << "unexpected file " << (strays.empty() ? "" : strays.front());
}

TEST_F(DebianPackage, DesktopEntryStartsTheProgramWithItsIcon) {
  fs::path desktop = Installed("usr/share/applications/timesight.desktop");
  CommandResult checked = RunCommand(Quoted(TIMESIGHT_DESKTOP_FILE_VALIDATE) + " " + Quoted(desktop.string()));
  EXPECT_EQ(checked.status, 0) << checked.output;
  EXPECT_EQ(checked.output.find("error:"), std::string::npos) << checked.output;
  EXPECT_EQ(checked.output.find("warning:"), std::string::npos) << checked.output;

  auto entry = DesktopEntry(ReadText(desktop));
  EXPECT_EQ(entry["Type"], "Application");
  EXPECT_EQ(entry["Name"], "timesight");
  EXPECT_FALSE(entry["Comment"].empty());
  EXPECT_EQ(entry["Exec"], "timesight");
  EXPECT_EQ(entry["Icon"], "timesight");
  EXPECT_EQ(SplitList(entry["Categories"], ';'), (std::vector<std::string>{"Education", "Science"}));
  EXPECT_TRUE(fs::is_regular_file(Installed("usr/bin/" + entry["Exec"])));
  EXPECT_TRUE(fs::is_regular_file(Installed("usr/share/icons/hicolor/32x32/apps/" + entry["Icon"] + ".png")));
}

TEST_F(DebianPackage, MetainfoValidatesAndPointsAtTheDesktopEntry) {
  fs::path metainfo = Installed("usr/share/metainfo/io.github.timesight.timesight.metainfo.xml");
  CommandResult checked = RunCommand(Quoted(TIMESIGHT_APPSTREAMCLI) + " validate --no-net " + Quoted(metainfo.string()));
  EXPECT_EQ(checked.status, 0) << checked.output;

  std::string text = ReadText(metainfo);
  EXPECT_NE(text.find("<id>io.github.timesight.timesight</id>"), std::string::npos);
  EXPECT_NE(text.find("<launchable type=\"desktop-id\">timesight.desktop</launchable>"), std::string::npos);
  EXPECT_NE(text.find("<binary>timesight</binary>"), std::string::npos);
}

TEST_F(DebianPackage, DependsOnTheLibrariesAndFontsTheProgramUses) {
  // Qt's widgets, its print support, its xcb platform plugin (in
  // libqt6gui6) and the C++ runtime, found by dpkg-shlibdeps; the two font packages, named because
  // the program only looks them up at run time.
  const struct {
    const char* name;
    const char* package;
  } rows[] = {
      {"Qt widgets", "libqt6widgets6"}, {"Qt gui and xcb plugin", "libqt6gui6"}, {"Qt core", "libqt6core6"},
      {"Qt print support", "libqt6printsupport6"},
      {"C++ runtime", "libstdc++6"},    {"C library", "libc6"},                    {"Courier New widths", "fonts-liberation2"},
      {"Tahoma", "fonts-wine"},
  };
  std::vector<std::string> depends = DependedOn();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NE(std::find(depends.begin(), depends.end(), row.package), depends.end()) << Field("Depends");
  }
}

TEST_F(DebianPackage, DependsOnlyOnRealRuntimePackages) {
  std::vector<std::string> depends = DependedOn();
  ASSERT_FALSE(depends.empty());
  for (const std::string& package : depends) {
    SCOPED_TRACE(package);
    EXPECT_FALSE(package.ends_with("-dev")) << "a build-time package";
    // The program runs on this machine, so every package it needs is
    // installed here under exactly the name the package asks for.
    CommandResult known = RunCommand("dpkg-query -W -f='${Status}' " + Quoted(package));
    EXPECT_EQ(known.output, "install ok installed") << "no installed Debian package of that name";
  }
}

}  // namespace
