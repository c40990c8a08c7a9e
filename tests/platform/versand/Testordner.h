// Testordner: a temporary folder of one test's own, removed when the test ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace ziru::test {

class Testordner {
 public:
  Testordner() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "ziru-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                       std::to_string(::getpid());
    // Parameterised tests have "/" in their names.
    for (char& c : name)
      if (c == '/') c = '_';
    pfad_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(pfad_);
    std::filesystem::create_directories(pfad_);
    // Its owner's to write alone, whatever the umask: in the shared temporary folder a folder that
    // others may write would be one anyone could have put there, and a save follows no link in it.
    std::filesystem::permissions(
        pfad_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                   std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                   std::filesystem::perms::others_exec);
  }
  ~Testordner() {
    std::error_code fehler;
    std::filesystem::remove_all(pfad_, fehler);
  }
  Testordner(const Testordner&) = delete;
  Testordner& operator=(const Testordner&) = delete;

  const std::filesystem::path& Pfad() const { return pfad_; }

 private:
  std::filesystem::path pfad_;
};

}  // namespace ziru::test
