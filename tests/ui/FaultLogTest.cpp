// Faults of a run: one line each, told once, in the trace too; errors counted for the exit status.
#include <gtest/gtest.h>

#include <sstream>

#include "ui/FaultLog.h"
#include "ui/Trace.h"

namespace vy::test {
namespace {

TEST(FaultLogTest, EachFaultIsOneLineToldOnce) {
    ui::Trace trace;
    std::ostringstream traced;
    trace.setSink(&traced, [] { return std::int64_t{5}; });
    ui::FaultLog faults(trace);
    std::ostringstream errors;
    faults.setStream(&errors);

    // A broken quote leaves a line end in a picture's name.
    faults.tell(FileError("/g/Wall\r\n.bmp", 0, "the picture file is missing"));
    faults.tell(FileError("/g/Wall\r\n.bmp", 0, "the picture file is missing"));
    faults.tell(FileError("/d/settings.ini", 3, "scale must be a whole number\x01"), ui::FaultLevel::Warning);

    EXPECT_EQ(errors.str(),
              "/g/Wall\\r\\n.bmp: the picture file is missing\n"
              "/d/settings.ini:3: warning: scale must be a whole number\\x01\n");
    EXPECT_EQ(traced.str(),
              "{\"t\":5,\"event\":\"error\",\"text\":\"/g/Wall\\\\r\\\\n.bmp: the picture file is missing\","
              "\"level\":\"error\"}\n"
              "{\"t\":5,\"event\":\"error\",\"text\":\"/d/settings.ini:3: warning: scale must be a whole "
              "number\\\\x01\",\"level\":\"warning\"}\n");
    EXPECT_EQ(faults.errorCount(), 2);
}

}  // namespace
}  // namespace vy::test
