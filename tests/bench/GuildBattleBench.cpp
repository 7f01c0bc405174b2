#include "battle/guild/GuildTest.h"
#include "bench/Stretch.h"

namespace {

/// Five against five, with every refresh bringing a full combo chain and a skill that hits a whole
/// side, so that the actions overlap.
class BusyGuildBattle : public GuildTest {
public:
    void Begin()
    {
        for (int rank = 4; rank <= 5; ++rank) {
            Seat("lhs", rank, 1, rank);
        }
        Enter();
    }

    void Round()
    {
        // The fake server keeps every request, and looking through them would soon cost more
        // than the frames.
        http.ForgetRequests();
        PlayRound(true);
        PlayRound(false);
    }

    using WorldTest::errors;

private:
    void PlayRound(bool isOwn)
    {
        const JsonObject link{{"skill_cutin", "12"}, {"name", "武将"}, {"combo_count", "123"}};
        JsonObject hits;
        for (int rank = 1; rank <= 5; ++rank) {
            hits.Set(std::to_string(rank),
                     JsonObject{{"uid", isOwn ? 10 + rank : rank}, {"damage", 1234}});
        }
        Poll({{"uid", isOwn ? "1" : "11"},
              {"action_type", "5"},
              {"attack_effect", "1"},
              {"message", "大薙ぎ"},
              {"cutin_chain", JsonArray{link, link, link}},
              {"attacked_user_list", hits}});
    }

    void TestBody() override {}
};

const int registered = RegisterStretch<BusyGuildBattle>("guild", 12);

} // namespace
