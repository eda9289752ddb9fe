// The records tests add files to the user's list of recently used files;
// they get a list of their own in a temporary data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "support/recorder.h"

namespace {

class EigenDatamap : public ::testing::Environment {
 public:
  void SetUp() override {
    map_ = std::make_unique<ruitbord::test::TijdelijkeMap>();
    ::setenv("XDG_DATA_HOME", map_->str().c_str(), 1);
  }
  void TearDown() override { map_.reset(); }

 private:
  std::unique_ptr<ruitbord::test::TijdelijkeMap> map_;
};

[[maybe_unused]] auto* const kOmgeving = ::testing::AddGlobalTestEnvironment(new EigenDatamap);

}  // namespace
