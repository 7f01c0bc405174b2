#pragma once

/// Keys of a battle action that every battle's action player reads.
namespace NetworkKeys {

inline constexpr char KEY_SPECIAL_CHARACTOR_EFFECT[] = "special_charactor_effect";
inline constexpr char KEY_JOB_MST_ID[] = "job_mst_id";

} // namespace NetworkKeys
