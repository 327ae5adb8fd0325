/*
 * Tests the reading and writing of formula files, in which each formula is a text line followed by
 * three lines of two numbers: its VertexX and VertexY, its PointX and PointY, and its DomainLow
 * and DomainHigh. Writing tests compare the exact bytes from FormulaFileBytes and WriteFormulaFile
 * with the expected Shift-JIS, CR LF form, and check that a failed write leaves every existing
 * file and the folder unchanged. Reading tests go through a fixture that writes the bytes into a
 * fresh temporary folder and calls ReadFormulaFile. They check the values, the count of formulas
 * in the file, the detected text form, and the error kind and line for broken or unusable files.
 * Parameterised suites name each case by the name field of their row struct.
 */
#include "files/formula_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "files/file_errors.h"
#include "support/file_size_limit.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace kaznel {

// Readable failures: which error, and which formula, rather than their raw bytes. (In the
// namespace of the types so that GoogleTest finds them; static so that no other test sees them.)
[[maybe_unused]] static void PrintTo(const FileError& error, std::ostream* os) {
  // Starts empty so that a kind outside the listed cases still prints as a blank name rather than
  // leaving the pointer unset.
  const char* kind = "";
  switch (error.kind) {
    case FileError::Kind::None:
      kind = "None";
      break;
    case FileError::Kind::Open:
      kind = "Open";
      break;
    case FileError::Kind::Broken:
      kind = "Broken";
      break;
    case FileError::Kind::Empty:
      kind = "Empty";
      break;
    case FileError::Kind::Write:
      kind = "Write";
      break;
    case FileError::Kind::Unencodable:
      kind = "Unencodable";
      break;
    case FileError::Kind::NotFinite:
      kind = "NotFinite";
      break;
    case FileError::Kind::OutOfRange:
      kind = "OutOfRange";
      break;
    case FileError::Kind::PointTooClose:
      kind = "PointTooClose";
      break;
  }
  *os << "{" << kind << ", number " << error.number << ", line " << error.line << "}";
}

// Prints the text and the six record numbers in file order, so that a failed comparison of formula
// lists shows which value differs.
[[maybe_unused]] static void PrintTo(const Formula& formula, std::ostream* os) {
  const FormulaRecord& r = formula.record;
  *os << "{\"" << formula.text << "\", {" << r.VertexX << ", " << r.VertexY << ", " << r.PointX
      << ", " << r.PointY << ", " << r.DomainLow << ", " << r.DomainHigh << "}}";
}

namespace {

using namespace std::string_literals;
using testing::FileSizeLimit;
using testing::ReadBytes;
using testing::RunAsOrdinaryUser;
using testing::TempDir;
using testing::WriteBytes;
using Kind = FileError::Kind;

// The two formulas of the documented example and their exact bytes.
const std::string kExampleBytes =
    "y=-1/4(x-3)^2+2\r\n"
    " 3, 2\r\n"
    " 5, 1\r\n"
    "-99, 99\r\n"
    "y=-1/2x^2 (1\x81\x85x\x81\x85"
    "4)\r\n"
    " 0, 0\r\n"
    " 2,-2\r\n"
    " 1, 4\r\n";

// Must match kExampleBytes exactly: the numbers of each record appear in the same order as its
// three number lines.
const std::vector<Formula> kExample = {
    {"y=-1/4(x-3)^2+2", {3, 2, 5, 1, -99, 99}},
    {"y=-1/2x^2 (1≦x≦4)", {0, 0, 2, -2, 1, 4}},
};

// One well-formed formula as the writer puts it.
const std::string kOneFormula = "y=x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n";

// `count` well-formed formulas "f0", "f1", ... whose VertexX is their index.
std::string NumberedFormulas(int count) {
  // For count 2 this yields "f0\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\nf1\r\n 1, 0\r\n 1, 1\r\n-99,
  // 99\r\n", four lines per formula.
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    bytes += "f" + std::to_string(i) + "\r\n " + std::to_string(i) + ", 0\r\n 1, 1\r\n-99, 99\r\n";
  }
  return bytes;
}

// A broken file carries no system error number, only the line at which reading stopped.
FileError Broken(int line) { return {Kind::Broken, file_error::kNone, line}; }
FileError OpenFailed(int number) { return {Kind::Open, number, 0}; }
FileError WriteFailed(int number) { return {Kind::Write, number, 0}; }

// Counts every entry of the folder, which lets a test see that no temporary file was left behind
// next to the target.
std::size_t EntryCount(const std::string& dir) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

// A fresh folder for each test, reachable by the ordinary user of the permission tests.
class FormulaFileTest : public ::testing::Test {
 protected:
  // Opens the temporary folder to other users, so that the permission test can still reach its
  // files after switching to the ordinary user.
  FormulaFileTest() { ::chmod(dir_.path().c_str(), 0755); }

  // Reads `bytes` as the content of a formula file.
  FileResult<FormulaFileContent> ReadContent(const std::string& bytes) {
    // Each call overwrites the same file name, so one test can read several contents in turn.
    const std::string path = dir_.File("read.usd");
    WriteBytes(path, bytes);
    return ReadFormulaFile(path);
  }

  TempDir dir_;
};

// Writing.

TEST_F(FormulaFileTest, WritesTheDocumentedExampleByteForByte) {
  // FormulaFileBytes gives the bytes without touching the disk; the write below must produce the
  // same bytes in the file.
  const FileResult<std::string> bytes = FormulaFileBytes(kExample);
  ASSERT_TRUE(bytes.Ok());
  EXPECT_EQ(bytes.Value(), kExampleBytes);

  EXPECT_EQ(WriteFormulaFile(dir_.File("ex.usd"), kExample), FileError{});
  EXPECT_EQ(ReadBytes(dir_.File("ex.usd")), kExampleBytes);
  // A writer that went through a temporary file must have renamed or removed it; any leftover
  // would make the count 2.
  EXPECT_EQ(EntryCount(dir_.path()), 1u) << "nothing but the file itself is left";
}

TEST(FormulaFileBytes, HalfAndQuarterWrittenWithoutLeadingZero) {
  // VertexX 0.5 and VertexY -0.25 are expected as " .5" and "-.25": each field keeps its sign
  // column (a blank for positive), but no zero is written before the point.
  const FileResult<std::string> bytes = FormulaFileBytes({{"t", {0.5f, -0.25f, 1, 1, -99, 99}}});
  ASSERT_TRUE(bytes.Ok());
  EXPECT_EQ(bytes.Value(), "t\r\n .5,-.25\r\n 1, 1\r\n-99, 99\r\n");
}

TEST(FormulaFileBytes, WritesAtMostFortyFiveFormulasAndNothingForNone) {
  // A list filled exactly to capacity; after one more formula is appended, the bytes must be
  // identical, so the extra formula is dropped silently instead of causing an error.
  std::vector<Formula> formulas(kFormulaCapacity, kExample[1]);
  const FileResult<std::string> full = FormulaFileBytes(formulas);
  formulas.push_back(kExample[0]);
  const FileResult<std::string> over = FormulaFileBytes(formulas);
  ASSERT_TRUE(full.Ok() && over.Ok());
  EXPECT_EQ(over.Value(), full.Value());

  const FileResult<std::string> none = FormulaFileBytes({});
  ASSERT_TRUE(none.Ok());
  // An empty list writes an empty string and is not refused, even though reading an empty file is
  // an Empty error.
  EXPECT_EQ(none.Value(), "");
}

TEST_F(FormulaFileTest, TextThatShiftJisCannotHoldIsRefusedNotWrittenAltered) {
  // The second formula's text contains a UTF-8 sequence with no Shift-JIS form, so the whole list
  // is refused.
  const std::vector<Formula> formulas = {kExample[0],
                                         {"y=x^2 \xF0\x9F\x98\x80", {0, 0, 1, 1, -99, 99}}};
  // The fault names the formula, so that the pupil can find the character.
  const FileError unencodable{Kind::Unencodable, file_error::kPathFileAccess, 2};
  // The line field holds the 1-based position of the offending formula in the list, here 2.
  EXPECT_EQ(FormulaFileBytes(formulas).Error(), unencodable);
  EXPECT_FALSE(FormulaFileBytes(formulas).Ok());

  const std::string path = dir_.File("keep.usd");
  // The file already holds the example; after the refused write it must still hold exactly those
  // bytes, so the writer must not have truncated the file before encoding.
  WriteBytes(path, kExampleBytes);
  EXPECT_EQ(WriteFormulaFile(path, formulas), unencodable);
  EXPECT_EQ(ReadBytes(path), kExampleBytes);
}

TEST_F(FormulaFileTest, FullListWithOddValuesReadsBackUnchanged) {
  std::vector<Formula> formulas;
  for (int i = 0; i < kFormulaCapacity; ++i) {
    // Cycles through -10 to 10, so the list mixes negative, zero and positive whole values across
    // all its formulas.
    const float v = static_cast<float>(i % 21 - 10);
    // Labels, not formulas: a formula text that disagreed with these numbers would be
    // replaced on reading.
    formulas.push_back({"curve " + std::to_string(i), {v, -v, v + 1, 0.5f, -99, 99}});
  }
  // DomainLow 5 above DomainHigh 1 is kept as written, which shows that the reader does not
  // reorder or reject descending bounds.
  formulas[1] = {"これは式ではない", {0.5f, -0.25f, 1.5f, -3.75f, 5, 1}};  // descending bounds
  // Very small, many-digit and near-limit values whose text form must read back to the very same
  // float for the equality below to hold.
  formulas[2] = {"", {1e-8f, 12.34568f, -0.001f, 98.99999f, -99, 4}};
  // Half-width kana, a dash, a backslash and a tilde in the text must survive the round trip
  // through Shift-JIS.
  formulas[3] = {"y=ｘ･ﾊﾞｲﾄ―\\~", {-1, -1, 2, 2, -2.5f, 99}};
  // The largest allowed magnitude in both vertex fields, together with exponent-form point values.
  formulas[4] = {"y=?", {-kLargestFileNumber, kLargestFileNumber, 1e-3f, -1.5e-8f, -99, 99}};
  const std::string path = dir_.File("all.usd");
  ASSERT_EQ(WriteFormulaFile(path, formulas), FileError{});

  const FileResult<FormulaFileContent> read = ReadFormulaFile(path);
  ASSERT_TRUE(read.Ok()) << ::testing::PrintToString(read.Error());
  EXPECT_EQ(read.Value().formulas, formulas);
  // Nothing is dropped when the list is exactly at capacity, so the count of formulas in the file
  // equals kFormulaCapacity.
  EXPECT_EQ(read.Value().formulasInFile, kFormulaCapacity);
}

TEST_F(FormulaFileTest, ReplacesTheWholeContentAndKeepsThePermissions) {
  const std::string path = dir_.File("r.usd");
  ASSERT_EQ(WriteFormulaFile(path, kExample), FileError{});
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // The second write holds only the first formula; the file must shrink to it and not keep the
  // tail of the longer first write.
  ASSERT_EQ(WriteFormulaFile(path, {kExample[0]}), FileError{});
  // The expected bytes are the first formula's four lines, which is the prefix of kExampleBytes
  // that ends where the second formula's text begins.
  EXPECT_EQ(ReadBytes(path), kExampleBytes.substr(0, kExampleBytes.find("y=-1/2")));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // Mode 0640 set between the writes must still be in place, so replacing the content must not
  // reset the file's permissions.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(FormulaFileTest, WritesThroughALinkIntoItsTarget) {
  WriteBytes(dir_.File("real.usd"), "old");
  std::filesystem::create_symlink(dir_.File("real.usd"), dir_.File("link.usd"));
  ASSERT_EQ(WriteFormulaFile(dir_.File("link.usd"), kExample), FileError{});
  // The link itself must remain a link; the new bytes land in real.usd.
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.File("link.usd")));
  EXPECT_EQ(ReadBytes(dir_.File("real.usd")), kExampleBytes);

  const FileResult<FormulaFileContent> read = ReadFormulaFile(dir_.File("link.usd"));
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Value().formulas, kExample);
}

// A path that fails, made inside the test's folder, and the error number it fails with.
struct PathFailureRow {
  // Shown as the test's suffix through the name generator of each instantiation.
  const char* name;
  // A plain function pointer, so the instantiations pass capture-less lambdas that build the path
  // from the test's folder.
  std::string (*path)(const std::string& dir);
  int number;
};

class WriteFailure : public FormulaFileTest,
                     public ::testing::WithParamInterface<PathFailureRow> {};

// Creates a regular file to stand where a folder is expected, and a file that must not be touched,
// before the failing write.
TEST_P(WriteFailure, GivesTheErrorNumberAndLeavesEveryFileAsItWas) {
  WriteBytes(dir_.File("plain"), "not a directory");
  WriteBytes(dir_.File("keep.usd"), kExampleBytes);
  EXPECT_EQ(WriteFormulaFile(GetParam().path(dir_.path()), {kExample[1]}),
            WriteFailed(GetParam().number));
  EXPECT_EQ(ReadBytes(dir_.File("plain")), "not a directory");
  EXPECT_EQ(ReadBytes(dir_.File("keep.usd")), kExampleBytes);
  // Only plain and keep.usd remain: a failed write must not leave a temporary or partial file in
  // the folder.
  EXPECT_EQ(EntryCount(dir_.path()), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    FormulaFile, WriteFailure,
    ::testing::Values(PathFailureRow{"DiskFull", [](const std::string&) { return "/dev/full"s; },
                                     file_error::kDiskFull},
                      PathFailureRow{"FileUsedAsFolder",
                                     [](const std::string& dir) { return dir + "/plain/x.usd"; },
                                     file_error::kPathNotFound},
                      PathFailureRow{"MissingFolder",
                                     [](const std::string& dir) { return dir + "/no/x.usd"; },
                                     file_error::kPathNotFound},
                      PathFailureRow{"Folder", [](const std::string& dir) { return dir; },
                                     file_error::kPathFileAccess},
                      PathFailureRow{"EmptyName", [](const std::string&) { return ""s; },
                                     file_error::kBadFileName},
                      PathFailureRow{"NameWithNul",
                                     [](const std::string& dir) { return dir + "/a\0b.usd"s; },
                                     file_error::kBadFileName}),
    [](const auto& info) { return std::string(info.param.name); });

// The original content must survive a write that fails partway through.
TEST_F(FormulaFileTest, WriteFailingHalfWayLeavesTheEarlierFileWhole) {
  const std::string path = dir_.File("pupil.usd");
  WriteBytes(path, kExampleBytes);
  // A full list of formulas needs far more than the 100 bytes allowed while limit is in scope, so
  // the write fails after part of the data is out.
  const std::vector<Formula> formulas(kFormulaCapacity, kExample[1]);
  {
    // The limit applies only inside this block, so the checks after it can read the file normally.
    FileSizeLimit limit(100);
    EXPECT_EQ(WriteFormulaFile(path, formulas), WriteFailed(file_error::kDiskFull));
  }
  EXPECT_EQ(ReadBytes(path), kExampleBytes);
  EXPECT_EQ(EntryCount(dir_.path()), 1u) << "the unfinished temporary file is removed";
}

// Root may read and write any file: these run as an ordinary user.
TEST_F(FormulaFileTest, FilesTheUserMayNotTouchAreRefused) {
  // One file only readable and one only writable, each refused for the operation it lacks.
  const std::string readOnly = dir_.File("read_only.usd");
  const std::string writeOnly = dir_.File("write_only.usd");
  WriteBytes(readOnly, kExampleBytes);
  WriteBytes(writeOnly, kExampleBytes);
  // As root, the files are handed to the ordinary user first, so that the refusal comes from the
  // mode bits rather than from ownership.
  if (testing::RunningAsRoot()) {
    ASSERT_EQ(::chown(readOnly.c_str(), testing::kOrdinaryUid, testing::kOrdinaryGid), 0);
    ASSERT_EQ(::chown(writeOnly.c_str(), testing::kOrdinaryUid, testing::kOrdinaryGid), 0);
  }
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(writeOnly.c_str(), 0200), 0);
  // The lambda runs with the ordinary user's identity; ran is false when that switch could not be
  // made.
  const bool ran = RunAsOrdinaryUser([&] {
    EXPECT_EQ(WriteFormulaFile(readOnly, {kExample[1]}),
              WriteFailed(file_error::kPermissionDenied));
    EXPECT_EQ(ReadFormulaFile(writeOnly).Error(), OpenFailed(file_error::kPermissionDenied));
  });
  if (!ran) GTEST_SKIP() << "cannot switch to uid/gid 65534 here";
  // Checked as the original user after the switch back: the refused write left the read-only file
  // whole.
  EXPECT_EQ(ReadBytes(readOnly), kExampleBytes);
}

// Reading.

TEST_F(FormulaFileTest, ReadsTheDocumentedExample) {
  const FileResult<FormulaFileContent> read = ReadContent(kExampleBytes);
  ASSERT_TRUE(read.Ok()) << ::testing::PrintToString(read.Error());
  EXPECT_EQ(read.Value().formulas, kExample);
  // The count of formulas in the file equals the number returned when the file is within capacity.
  EXPECT_EQ(read.Value().formulasInFile, 2);
  EXPECT_EQ(read.Error(), FileError{});
}

TEST_F(FormulaFileTest, KeepsFortyFiveFormulasAndCountsAll) {
  // Two formulas more than capacity: only the first kFormulaCapacity are kept, but all of them are
  // counted.
  const FileResult<FormulaFileContent> read = ReadContent(NumberedFormulas(47));
  ASSERT_TRUE(read.Ok()) << ::testing::PrintToString(read.Error());
  const std::vector<Formula>& formulas = read.Value().formulas;
  ASSERT_EQ(formulas.size(), static_cast<std::size_t>(kFormulaCapacity));
  // The last kept formula is f44, whose VertexX is its index, so formulas past the capacity were
  // not kept in its place.
  EXPECT_EQ(formulas[44], (Formula{"f44", {44, 0, 1, 1, -99, 99}}));
  EXPECT_EQ(read.Value().formulasInFile, 47);
}

TEST_F(FormulaFileTest, AFaultPastTheFortyFifthFormulaStillBreaksTheWholeFile) {
  const FileResult<FormulaFileContent> read = ReadContent(NumberedFormulas(46) + "t\r\n");
  EXPECT_FALSE(read.Ok());
  EXPECT_EQ(read.Error(), Broken(4 * 46 + 2));
}

TEST_F(FormulaFileTest, LastLineWithoutLineEndIsComplete) {
  // The final "-99, 5" has no CR LF yet still counts as a complete domain line.
  const FileResult<FormulaFileContent> read = ReadContent("t\r\n 1, 2\r\n 3, 4\r\n-99, 5");
  ASSERT_TRUE(read.Ok()) << ::testing::PrintToString(read.Error());
  EXPECT_EQ(read.Value().formulas, (std::vector<Formula>{{"t", {1, 2, 3, 4, -99, 5}}}));
}

struct NumberFormRow {
  const char* name;
  const char* field;
  float value;
};

// Each row places a number form in the VertexX field of an otherwise well-formed formula.
class NumberForm : public FormulaFileTest, public ::testing::WithParamInterface<NumberFormRow> {};

TEST_P(NumberForm, ReadsToItsValue) {
  const FileResult<FormulaFileContent> read =
      ReadContent("t\r\n"s + GetParam().field + ", 0\r\n 1, 1\r\n-99, 99\r\n");
  ASSERT_TRUE(read.Ok()) << ::testing::PrintToString(read.Error());
  ASSERT_EQ(read.Value().formulas.size(), 1u);
  const float value = read.Value().formulas[0].record.VertexX;
  // NaN never compares equal to itself, so a NaN row is checked with isnan instead of EXPECT_EQ.
  if (std::isnan(GetParam().value)) {
    EXPECT_TRUE(std::isnan(value)) << value;
  } else {
    EXPECT_EQ(value, GetParam().value);
  }
}

// Every form the writer uses, and the few harmless variations a hand-edited file may show.
INSTANTIATE_TEST_SUITE_P(FormulaFile, NumberForm,
                         ::testing::Values(NumberFormRow{"Whole", " 3", 3.0f},
                                           NumberFormRow{"Negative", "-3", -3.0f},
                                           NumberFormRow{"HalfWithoutZero", " .5", 0.5f},
                                           NumberFormRow{"NegativeQuarter", "-.25", -0.25f},
                                           NumberFormRow{"Exponent", " 1.5E-07", 1.5e-7f},
                                           NumberFormRow{"NegativeExponent", "-1.5E-08", -1.5e-8f},
                                           NumberFormRow{"Largest", "-99", -99.0f},
                                           NumberFormRow{"NoLeadingSpace", "3", 3.0f},
                                           NumberFormRow{"BlanksAround", "  3  ", 3.0f},
                                           NumberFormRow{"Plus", "+2", 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BrokenRow {
  const char* name;
  std::string bytes;
  // 1-based line number of the first line the reader could not accept.
  int line;  // where reading stops
};

class BrokenFile : public FormulaFileTest, public ::testing::WithParamInterface<BrokenRow> {};

TEST_P(BrokenFile, GivesTheLineAndNoFormulas) {
  // The error alone is checked: a broken file yields no formulas, even those before the fault.
  const FileResult<FormulaFileContent> read = ReadContent(GetParam().bytes);
  EXPECT_FALSE(read.Ok());
  EXPECT_EQ(read.Error(), Broken(GetParam().line));
}

// Each fault but the first two follows one good formula, which is not returned either.
INSTANTIATE_TEST_SUITE_P(
    FormulaFile, BrokenFile,
    ::testing::Values(
        BrokenRow{"TextWithoutNumbers", "y=x^2", 2},
        BrokenRow{"FirstFormulaBadDomain", "t\r\n 0, 0\r\n 1, 1\r\n-99, x\r\n", 4},
        BrokenRow{"LastFormulaWithoutNumberLines", kOneFormula + "y=2x^2\r\n", 6},
        BrokenRow{"LastFormulaCutInsideItsNumbers", kOneFormula + "y=2x^2\r\n 0, 0\r\n 1,", 7},
        BrokenRow{"EmptyLineAfterTheLastFormula", kOneFormula + "\r\n", 6},
        BrokenRow{"NumberFieldNotANumber", kOneFormula + "t\r\n 0, a\r\n 1, 1\r\n-99, 99\r\n", 6},
        BrokenRow{"NumberWithTrailingLetters", kOneFormula + "t\r\n 0, 1x\r\n 1, 1\r\n-99, 99\r\n",
                  6},
        BrokenRow{"EmptyNumberField", kOneFormula + "t\r\n 0,\r\n 1, 1\r\n-99, 99\r\n", 6},
        BrokenRow{"NumberBeyondAnyFloat", kOneFormula + "t\r\n 0, 1E+50\r\n 1, 1\r\n-99, 99\r\n",
                  6},
        BrokenRow{"InvalidShiftJisInTheText",
                  kOneFormula + "y=\x81\x20\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n", 5},
        BrokenRow{"CutOffLeadByteInTheText",
                  kOneFormula + "y=\x81\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n", 5},
        BrokenRow{"NulInTheText", kOneFormula + "y=x\0\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n"s, 5},
        BrokenRow{"NulInANumber", kOneFormula + "t\r\n 0, 0\0\r\n 1, 1\r\n-99, 99\r\n"s, 6},
        BrokenRow{"DomainLineMissing", kOneFormula + "t\r\n 0, 0\r\n 1, 1\r\n", 8}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers that read but that no lesson can use: the whole file is refused at their line, so
// that a damaged file never shows a nonsense formula.
struct UnusableRow {
  const char* name;
  std::string record;  // the three number lines of the formula after kOneFormula
  Kind kind;
  int line;
};

class UnusableNumber : public FormulaFileTest, public ::testing::WithParamInterface<UnusableRow> {};

TEST_P(UnusableNumber, RefusesTheFileAtItsLine) {
  const FileResult<FormulaFileContent> read =
      ReadContent(kOneFormula + "t\r\n" + GetParam().record);
  EXPECT_FALSE(read.Ok());
  // These faults, like a broken line, carry no system error number.
  EXPECT_EQ(read.Error(), (FileError{GetParam().kind, file_error::kNone, GetParam().line}));
}

INSTANTIATE_TEST_SUITE_P(
    FormulaFile, UnusableNumber,
    ::testing::Values(
        // Found by hostile files: each loaded as a formula that means nothing.
        UnusableRow{"NanVertex", " NaN, 2\r\n 1, 1\r\n-99, 99\r\n", Kind::NotFinite, 6},
        UnusableRow{"NanPoint", " 0, 0\r\n 1, NaN\r\n-99, 99\r\n", Kind::NotFinite, 7},
        UnusableRow{"NanBound", " 0, 0\r\n 1, 1\r\n NaN, 4\r\n", Kind::NotFinite, 8},
        UnusableRow{"HugePoint", " 0, 0\r\n 1, 1.2E+29\r\n-99, 99\r\n", Kind::OutOfRange, 7},
        UnusableRow{"Infinity", " 0, 0\r\n 1, 1\r\n-Inf, 99\r\n", Kind::NotFinite, 8},
        UnusableRow{"JustBeyondTheMarks", " 0, 0\r\n 1, 1\r\n-99.00001, 99\r\n", Kind::OutOfRange,
                    8},
        UnusableRow{"VertexOffTheScale", "-100, 0\r\n 1, 1\r\n-99, 99\r\n", Kind::OutOfRange, 6},
        // dx * dx vanishes in single precision: the coefficient would be infinite.
        UnusableRow{"PointOnTopOfTheVertex", " 0, 0\r\n 1E-20, 1\r\n-99, 99\r\n",
                    Kind::PointTooClose, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// Values exactly at -99 and 99 are accepted, and a point 1E-19 from the vertex is still far
// enough, while 1E-20 in the rows above is refused.
TEST_F(FormulaFileTest, NumbersAtTheLimitsRead) {
  const FileResult<FormulaFileContent> read =
      ReadContent("t\r\n-99, 99\r\n 99,-99\r\n-99, 99\r\nu\r\n 0, 0\r\n 1E-19, 1\r\n-99, 99\r\n");
  ASSERT_TRUE(read.Ok()) << ::testing::PrintToString(read.Error());
  // Only the first record is compared; the second formula is there just to show that the
  // near-vertex point reads without error.
  EXPECT_EQ(read.Value().formulas[0].record, (FormulaRecord{-99, 99, 99, -99, -99, 99}));
}

// A file edited in a modern editor: read as it is meant and its form reported, so that the
// user can be told that a save writes Shift-JIS with CR LF.
struct FormRow {
  const char* name;
  std::string bytes;
  TextForm form;
};

class ForeignForm : public FormulaFileTest, public ::testing::WithParamInterface<FormRow> {};

TEST_P(ForeignForm, ReadsTheExampleAndNamesTheForm) {
  // Each row is the documented example in a different encoding or line-end form and must read to
  // the same formulas.
  const FileResult<FormulaFileContent> read = ReadContent(GetParam().bytes);
  ASSERT_TRUE(read.Ok()) << ::testing::PrintToString(read.Error());
  EXPECT_EQ(read.Value().formulas, kExample);
  EXPECT_EQ(read.Value().form, GetParam().form);
  // Foreign forms alone produce no corrected lines.
  EXPECT_TRUE(read.Value().correctedLines.empty());
}

// kExampleBytes with its line ends made `ends` and its ≦ in UTF-8 when `utf8`.
std::string ExampleIn(const std::string& ends, bool utf8) {
  // Drops every LF first, so each line of kExampleBytes ends in a single CR.
  std::string bytes;
  for (char c : kExampleBytes) {
    if (c != '\n') bytes += c;
  }
  std::string out;
  // Splits at each CR and appends ends instead; for "a\rb\r" with ends "\n" this builds "a\nb\n".
  // The loop stops when at reaches the size just past the final CR.
  for (std::size_t at = 0, next = 0; at < bytes.size(); at = next + 1) {
    next = bytes.find('\r', at);
    out += bytes.substr(at, next - at) + ends;
  }
  if (!utf8) return out;
  // Each two-byte Shift-JIS sequence for the character is replaced by the character as written in
  // this UTF-8 source.
  for (std::size_t at = out.find("\x81\x85"); at != std::string::npos; at = out.find("\x81\x85"))
    out.replace(at, 2, "≦");
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    FormulaFile, ForeignForm,
    ::testing::Values(
        FormRow{"ShiftJisCrLf", kExampleBytes, {}},
        FormRow{
            "ShiftJisLf", ExampleIn("\n", false), {TextEncoding::ShiftJis, false, LineEnds::Lf}},
        FormRow{
            "ShiftJisCr", ExampleIn("\r", false), {TextEncoding::ShiftJis, false, LineEnds::Cr}},
        FormRow{"Utf8Lf", ExampleIn("\n", true), {TextEncoding::Utf8, false, LineEnds::Lf}},
        FormRow{"Utf8CrLf", ExampleIn("\r\n", true), {TextEncoding::Utf8, false, LineEnds::CrLf}},
        FormRow{"Utf8WithMark",
                "\xEF\xBB\xBF" + ExampleIn("\r\n", true),
                {TextEncoding::Utf8, true, LineEnds::CrLf}},
        FormRow{"MixedLineEnds",
                ExampleIn("\r\n", false).replace(0, 17, "y=-1/4(x-3)^2+2\n"),
                {TextEncoding::ShiftJis, false, LineEnds::Mixed}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormulaFileTest, AMarkAloneIsEmptyAndBadUtf8BreaksAtItsLine) {
  // A byte-order mark with nothing after it counts as an empty file, not a broken one.
  EXPECT_EQ(ReadContent("\xEF\xBB\xBF").Error().kind, Kind::Empty);
  // Decided as UTF-8 from the first formula, the second's text is no UTF-8.
  EXPECT_EQ(
      ReadContent("\xEF\xBB\xBF" + kOneFormula + "y=\x81\x85\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n")
          .Error(),
      Broken(5));
}

TEST_F(FormulaFileTest, HundredMegabytesWithoutLineBreakIsBrokenNotSlurped) {
  const std::string path = dir_.File("huge.usd");
  testing::WriteLongLineFile(path, kOneFormula, 100u << 20);
  const FileResult<FormulaFileContent> read = ReadFormulaFile(path);
  EXPECT_FALSE(read.Ok());
  EXPECT_EQ(read.Error(), Broken(5));
}

TEST_F(FormulaFileTest, EmptyFileIsAnError) {
  const FileResult<FormulaFileContent> read = ReadContent("");
  EXPECT_FALSE(read.Ok());
  EXPECT_EQ(read.Error(), (FileError{Kind::Empty, file_error::kNone, 0}));
}

// Files that are not regular files: the reader neither waits nor reads without end.
TEST_F(FormulaFileTest, DevicesAndPipes) {
  EXPECT_EQ(ReadFormulaFile("/dev/zero").Error(), Broken(1)) << "endless NUL bytes";
  EXPECT_EQ(ReadFormulaFile("/dev/null").Error().kind, Kind::Empty);
  const std::string fifo = dir_.File("pipe.usd");
  // A FIFO that no process opens for writing; the reader must return Empty instead of blocking on
  // the open or the read.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(ReadFormulaFile(fifo).Error().kind, Kind::Empty) << "a pipe without a writer";
}

class OpenFailure : public FormulaFileTest, public ::testing::WithParamInterface<PathFailureRow> {};

// The probe of a path and a read of it classify its failure alike.
TEST_P(OpenFailure, GivesTheErrorNumber) {
  WriteBytes(dir_.File("a.usd"), kOneFormula);
  const std::string path = GetParam().path(dir_.path());
  // Both the probe and the full read must report the same error number for each path.
  EXPECT_EQ(OpenAndCloseForReading(path), GetParam().number);
  const FileResult<FormulaFileContent> read = ReadFormulaFile(path);
  EXPECT_FALSE(read.Ok());
  EXPECT_EQ(read.Error(), OpenFailed(GetParam().number));
}

INSTANTIATE_TEST_SUITE_P(
    FormulaFile, OpenFailure,
    ::testing::Values(
        PathFailureRow{"MissingFile", [](const std::string& dir) { return dir + "/b.usd"; },
                       file_error::kFileNotFound},
        PathFailureRow{"MissingFolder", [](const std::string& dir) { return dir + "/no/b.usd"; },
                       file_error::kPathNotFound},
        PathFailureRow{"FileUsedAsFolder",
                       [](const std::string& dir) { return dir + "/a.usd/b.usd"; },
                       file_error::kPathNotFound},
        PathFailureRow{"Folder", [](const std::string& dir) { return dir; },
                       file_error::kPathFileAccess},
        PathFailureRow{"EmptyName", [](const std::string&) { return ""s; },
                       file_error::kBadFileName},
        PathFailureRow{"NameWithNul", [](const std::string& dir) { return dir + "/a\0b"s; },
                       file_error::kBadFileName}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormulaFileTest, AReadableFileProbesClean) {
  WriteBytes(dir_.File("a.usd"), kOneFormula);
  // The probe returns kNone for an existing readable file.
  EXPECT_EQ(OpenAndCloseForReading(dir_.File("a.usd")), file_error::kNone);
}

TEST(AddBackslash, AppendsTheSeparatorOnce) {
  // An empty path becomes the root separator, and a path that already ends with "/" is returned
  // unchanged.
  EXPECT_EQ(AddBackslash(""), "/");
  EXPECT_EQ(AddBackslash("/opt/kaznel"), "/opt/kaznel/");
  EXPECT_EQ(AddBackslash("/opt/kaznel/"), "/opt/kaznel/");
  EXPECT_EQ(AddBackslash("/"), "/");
}

}  // namespace
}  // namespace kaznel
