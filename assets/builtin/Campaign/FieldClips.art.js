'use strict';
// The clips of the campaign's battlefield and figures, which the tutorial shares.

const picture = (name) => `Campaign/Field/${name}`;
const pad = (number) => String(number).padStart(3, '0');
const frames = (every, ...values) => ({ every, values });
const RUN = [2, 3, 4, 5];
const running = (laps) => frames(0.08, ...Array(laps).fill(RUN).flat());

// What lands on a figure. Each kind has an image of its own, so that they can overlap.

/** A picture that bursts open and fades. */
const burst = (path, name, size = 1) => ({
  [path]: {
    active: true,
    sprite: picture(name),
    scale: [[0, 0.3 * size], [0.18, size, 'outBack'], [0.6, 1.15 * size]],
    alpha: [[0.35, 1], [0.6, 0]],
  },
});

/** A picture that drifts up or down and fades. */
const drift = (path, name, distance) => ({
  [path]: {
    active: true,
    sprite: picture(name),
    dy: [[0, -distance], [0.9, distance, 'outQuad']],
    alpha: [[0, 0], [0.15, 1], [0.6, 1], [0.9, 0]],
  },
});

const once = (tracks) => ({ next: 'none', tracks });
const layer = (states) => ({ states: { none: {}, ...states } });

const ELEMENTS = { 1: 'fire', 2: 'splash', 3: 'gust' };
const WEAPONS = { 1: 'slash', 2: 'blow', 3: 'arrow' };

function skillEffects(path) {
  const states = {};
  for (const [attribute, name] of Object.entries(ELEMENTS)) {
    for (const level of [1, 2, 3]) {
      const code = `001_${pad(attribute)}_${pad(level)}`;
      states[`SkillEffect_${code}`] = once(burst(path, name, 0.8 + 0.2 * level));
    }
  }
  return states;
}

// A member counts in world units.

const POSE = 'Job/JobPosition';
const SOLDIER = 'Job/JobPosition/Job';
const BOON = 'UI/Effects/Boon';

const pose = (length, frame, motion = {}, more = {}) => ({
  length,
  next: 'idle',
  tracks: { [SOLDIER]: { frame }, [POSE]: motion, ...more },
});
const breathing = (beat, when) => ({
  loop: true,
  length: 2 * beat,
  when: { IsDead: 'SC_job_Knockout', ...when },
  tracks: { [SOLDIER]: { frame: frames(beat, 0, 1) } },
});
const hop = (start, end, height) => [
  [start, 0], [(start + end) / 2, height, 'outQuad'], [end, 0, 'inQuad'],
];
const shiver = (amount) => frames(0.06, 0, amount, -amount, amount, -amount, amount, -amount, 0);
const CAST = [[0, 9], [1, 10]];
const ENTRANCE = { dx: [[0, -0.6], [0.64, 0, 'outQuad']] };
const cheered = (name) => pose(0.9, 10, { dy: hop(0, 0.3, 0.03) }, drift(BOON, name, 24));
const weakened = pose(0.9, 12, { dx: shiver(0.008) }, drift(BOON, 'debuff', -24));

const member = {
  states: {
    idle: breathing(0.45, { IsFast: 'idle_fast', IsSlow: 'idle_slow' }),
    idle_fast: breathing(0.22, { '!IsFast': 'idle' }),
    idle_slow: breathing(0.9, { '!IsSlow': 'idle' }),
    SC_job_attack: pose(1.2, frames(0.1, 2, 3, 4, 5, 6, 6, 6, 7, 7, 8, 8, 8), {
      dx: [[0.6, 0], [0.75, 0.06, 'outQuad'], [1.2, 0]],
    }),
    SC_job_skill_back: pose(2.3, [[0, 2], [0.15, 4], [0.4, 9], [1.2, 11], [1.8, 7], [2.05, 8]], {
      dy: hop(1.2, 1.9, 0.25),
    }, burst(BOON, 'shockRing')),
    SC_job_skill: pose(2, CAST, { dy: hop(1, 1.4, 0.04) }, burst(BOON, 'shockRing')),
    SC_job_VarothAttack: pose(2, [[0, 9], [1.2, 6], [1.6, 7], [1.8, 8]], {
      dx: [[1.5, 0], [1.7, 0.15, 'outQuad'], [2, 0]],
    }),
    SC_job_VarothAttackFired: { tracks: { [SOLDIER]: { frame: 10 } } },
    VarothAttackAssignMemberEffect: pose(1, 10, {}, burst(BOON, 'shockRing', 1.4)),
    SC_job_paralysis: pose(0.9, 12, { dx: shiver(0.015) }, burst(BOON, 'lightning')),
    SC_knock_back: pose(0.6, 12, { dx: [[0, 0], [0.12, -0.06, 'outQuad'], [0.6, 0]] }),
    SC_job_Knockout: { length: 0.4, next: 'knock_out', tracks: { [SOLDIER]: { frame: 13 } } },
    knock_out: { length: 0.5, when: { '!IsDead': 'idle' }, tracks: { [SOLDIER]: { frame: 14 } } },
    SC_job_buff: cheered('buff'),
    SC_job_atk_buff: cheered('buff'),
    SC_job_def_buff: cheered('buff'),
    SC_job_SpeedUp: cheered('buff'),
    SC_job_recover: cheered('heal'),
    SC_job_effect_recover: cheered('heal'),
    SC_job_debuff: weakened,
    SC_job_atk_debuff: weakened,
    SC_job_def_debuff: weakened,
    SC_job_SpeedDown: weakened,
    SC_job_WaveClear: pose(1.25, running(4), { dx: hop(0, 1.25, 0.12) }),
    // His name and bars come in with him.
    SC_job_PlayerJoinAnim: pose(0.64, running(2), ENTRANCE, { UI: ENTRANCE }),
    SC_job_respawn: pose(1.2, [[0, 13], [0.4, 11], [0.8, 15]], { dy: hop(0.4, 0.8, 0.08) },
      drift(BOON, 'heal', 24)),
    SC_job_victory: {
      loop: true,
      length: 0.9,
      tracks: { [SOLDIER]: { frame: 15 }, [POSE]: { dy: hop(0, 0.45, 0.06) } },
    },
  },
  layers: {
    Hit: layer({ DamageEffect: once(burst('UI/Effects/Hit', 'blow', 0.7)) }),
    Skill: layer(skillEffects('UI/Effects/Skill')),
    Alert: {
      states: {
        etc_normal: {},
        SC_life_alert: {
          loop: true,
          tracks: { 'UI/HP/Alert': { active: true, alpha: [[0, 0], [0.35, 0.9], [0.7, 0]] } },
        },
      },
    },
  },
};

// An enemy's body counts in canvas units.

/** The states that a minion and a boss have alike, under their own names. */
/** `information`, when given, is the name and bars under the body, which fade with it. */
function monster(body, { hit, defeat, entrance, poisoned, dying, information }) {
  const moving = (length, tracks) => ({ length, next: 'Idol', tracks: { [body]: tracks } });
  return {
    states: {
      Idol: {
        loop: true,
        tracks: { [body]: { zoom: ['inOutSine', [0, 1], [0.55, [0.98, 1.035]], [1.1, 1]] } },
      },
      SC_enemy_attack: moving(0.7, {
        dx: [[0, 0], [0.15, 20], [0.3, -110, 'inQuad'], [0.7, 0, 'outQuad']],
        turn: [[0, 0], [0.15, -6], [0.3, 12], [0.7, 0]],
      }),
      [hit]: moving(0.6, {
        dx: [[0, 0], [0.08, 26, 'outQuad'], [0.6, 0, 'outBack']],
        color: [[0, '#ff6a55'], [0.4, '#ffffff']],
      }),
      [entrance]: moving(1.8, {
        dy: [[0, 260], [0.5, 260], [1.3, 0, 'outBounce']],
        alpha: [[0.5, 0], [0.7, 1]],
      }),
      [defeat]: {
        length: dying,
        tracks: {
          [body]: {
            dx: frames(0.05, ...Array.from({ length: 24 }, (_, i) => (i % 2 ? 6 : -6))),
            color: [[0, '#ffffff'], [0.4, '#c8402f'], [dying * 0.6, '#1b1a1f']],
            zoom: [[dying * 0.3, 1], [dying * 0.7, [1.25, 0.2], 'inQuad']],
            alpha: [[dying * 0.3, 1], [dying * 0.7, 0]],
          },
          ...(information && { [information]: { opacity: [[dying * 0.3, 1], [dying * 0.7, 0]] } }),
        },
      },
    },
    layers: {
      Color: {
        states: { no_color: {}, [poisoned]: { tracks: { [body]: { color: '#c08ae0' } } } },
      },
    },
  };
}

const minion = monster('Minion/zako', {
  hit: 'DefeatMinionAnim_damage', defeat: 'DefeatMinionAnim', entrance: 'AppearRareAnim',
  poisoned: 'NowMinionIsPoison', dying: 1.966, information: 'UI/Information',
});
const boss = monster('AppearBoss/boss', {
  hit: 'BossKnockback', defeat: 'DefeatBossAnim', entrance: 'AppearBossAnim',
  poisoned: 'BossColorPoison', dying: 2.8,
});

const named = (names, state) => Object.fromEntries(names.map((name) => [name, state]));

const enemyEffects = {
  ...layer({
    ...named(['Buff', 'AtkBuff', 'DefBuff'], once(drift('Boon', 'buff', 24))),
    ...named(['Debuff', 'AtkDebuff', 'DefDebuff'], once(drift('Boon', 'debuff', -24))),
    ...named(['Recover', 'AbnormalRecover'], once(drift('Boon', 'heal', 24))),
    AppearBossAnimEffect: once(burst('Boon', 'lightning', 2)),
    DefeatBossAnimEffect: once(burst('Boon', 'shockRing', 2.4)),
  }),
  layers: {
    Hit: layer(
      Object.fromEntries(
        Object.entries(WEAPONS).map(([n, name]) => [`AttackEffect00${n}`, once(burst('Hit', name))]),
      ),
    ),
    Skill: layer(skillEffects('Skill')),
  },
};

const number = (size) => ({
  tracks: {
    UICanvas: {
      dy: [[0, 0], [0.25, 40, 'outBack'], [1.5, 56]],
      scale: [[0, 1.7 * size], [0.2, size, 'outQuad']],
      opacity: [[1.1, 1], [1.45, 0]],
    },
  },
});
const showing = (name) => ({ tracks: { '.': { sprite: picture(name) } } });

const CLIPS = {
  Member: member,
  Minion: minion,
  Boss: boss,
  EnemyEffects: enemyEffects,
  Number: {
    states: {
      DamageValueEffect_Default: number(1),
      DamageValueEffect_Weak: number(1.3),
      DamageValueEffect_Resistance: number(0.85),
    },
  },
  Cursor: {
    states: {
      GvcBossTargeScale: { next: 'turning', tracks: { '.': { scale: [[0, 2], [0.2, 1]] } } },
      turning: { loop: true, tracks: { '.': { rotation: [[0, 0], [2, -90]] } } },
    },
  },
  GaugeMark: { states: { PowSpeedUp: showing('status_40'), PowSpeedDown: showing('status_41') } },
  Ignition: {
    states: {
      flare: {
        tracks: { '.': { scale: [[0, 0.4], [0.4, 1.3, 'outQuad']], alpha: [[0.3, 1], [0.8, 0]] } },
      },
    },
  },
  Field: {
    ...layer({
      NextStep: once({ Backgrounds: { dx: [[0, 0], [1.25, -1320, 'inOutSine']] } }),
    }),
    layers: {
      Enemies: layer({
        RightToBack: once({ Right: { dx: [[0.4, 520], [1.25, 0, 'outSine']] } }),
      }),
    },
  },
};

module.exports = function* () {
  for (const [name, json] of Object.entries(CLIPS)) yield { name: `FieldClips/${name}.json`, json };
};
