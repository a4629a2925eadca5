/*
 * Checks that save text encoded under a key file can be read back by each cipher that uses the
 * same file and by no cipher with another key. It also covers how the key file is created,
 * replaced when damaged, or reported as unavailable.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Files.h"
#include "base/TempDir.h"
#include "host/desktop/SaveCipher.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using cst::SaveKeyState;

class SaveCipherTest : public testing::Test {
protected:
    TempDir folder;
    std::string keyPath = folder.path() + "data/save.key";
};

TEST_F(SaveCipherTest, EncodesAlikeInEveryRunOfOneInstall) {
    const SaveCipher first(keyPath);
    const SaveCipher second(keyPath);
    EXPECT_EQ(first.getKeyState(), SaveKeyState::kCreated);
    EXPECT_EQ(second.getKeyState(), SaveKeyState::kReady);
    // The explicit length of 4 keeps the zero byte inside the third text, where a plain literal
    // would end. The empty text must survive the round trip too.
    for (const std::string& text :
         {std::string(), std::string("coin"), std::string("É\0x", 4), std::string(5000, 'a')}) {
        EXPECT_EQ(first.encode(text), second.encode(text));
        EXPECT_EQ(second.decode(first.encode(text)), text);
    }
    EXPECT_EQ(fs::status(keyPath).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder.path() + "data").permissions(), fs::perms::owner_all);
}

TEST_F(SaveCipherTest, RefusesWhatWasAlteredOrComesFromAnotherInstall) {
    const SaveCipher cipher(keyPath);
    const std::string encoded = cipher.encode("1250");
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        std::string altered = encoded;
        // Picks a letter that surely differs from the present one, so each position is really
        // altered.
        altered[i] = altered[i] == 'A' ? 'B' : 'A';
        EXPECT_FALSE(cipher.decode(altered)) << i;
        // Each shorter beginning is refused as well, from the empty string up to one character
        // less than the whole.
        EXPECT_FALSE(cipher.decode(encoded.substr(0, i))) << i;
    }
    EXPECT_FALSE(SaveCipher(folder.path() + "other.key").decode(encoded));
}

TEST_F(SaveCipherTest, KeepsADamagedKeyAndSaysSo) {
    // Creates the key file and ends at once. Parentheses instead of braces would declare a
    // variable named keyPath.
    SaveCipher{keyPath};
    std::string damaged = *getFile(keyPath);
    damaged[3] = damaged[3] == '0' ? '1' : '0';
    writeFile(keyPath, damaged);

    EXPECT_EQ(SaveCipher(keyPath).getKeyState(), SaveKeyState::kReplaced);
    int copies = 0;
    // The damaged bytes must remain in exactly one file of the folder, whatever its name.
    for (const auto& file : fs::directory_iterator(folder.path() + "data")) copies += getFile(file.path()) == damaged;
    EXPECT_EQ(copies, 1);
}

TEST_F(SaveCipherTest, SaysWhenNoKeyCanBeStored) {
    // A file of that name keeps the folder from being created, so the key has no place to go.
    writeFile(folder.path() + "data", "a file where the folder should be");
    EXPECT_EQ(SaveCipher(keyPath).getKeyState(), SaveKeyState::kUnavailable);
}

}  // namespace
}  // namespace qm
