// A bus message's sender: objects, positions and data records.
#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "game/framework/NotifySender.h"

namespace game {

struct SenderTestPack {
    GP_RECORD(SenderTestPack)

public:
    int id = 0;
};
// A second record type without fields, there only to be asked for when the sender holds the first.
struct SenderTestOther {
    GP_RECORD(SenderTestOther)
};

// The name given here is the one that the sender's ToString is expected to print.
GP_REGISTER(SenderTestPack, "SenderTestPack", "Test.SenderTestPack") { t.Field("id", &SenderTestPack::id); }
GP_REGISTER(SenderTestOther, "SenderTestOther", "Test.SenderTestOther") {}

namespace {

TEST(NotifySender, CarriesARecordReadBackOnlyAsItsOwnType) {
    SenderTestPack pack;
    pack.id = 9;
    const NotifySender sender = NotifySender::Record(pack);
    ASSERT_NE(sender.AsRecord<SenderTestPack>(), nullptr);
    EXPECT_EQ(sender.AsRecord<SenderTestPack>()->id, 9);
    // Asking for another record type gives null, so a caller has to check the result before using
    // it. A sender that is empty or holds a position answers the same way.
    EXPECT_EQ(sender.AsRecord<SenderTestOther>(), nullptr);
    EXPECT_FALSE(sender.IsNull());
    EXPECT_EQ(sender.object(), nullptr);
    EXPECT_EQ(sender.position(), nullptr);
    EXPECT_EQ(sender.ToString(), "SenderTestPack");
    EXPECT_EQ(NotifySender().AsRecord<SenderTestPack>(), nullptr);
    EXPECT_EQ(NotifySender(engine::Vector3(1, 2, 3)).AsRecord<SenderTestPack>(), nullptr);
}

}  // namespace
}  // namespace game
