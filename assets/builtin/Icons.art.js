'use strict';

// The kit's icons (Theme::Icon in src/engine/ui/Theme.h), white on a 48-unit square, to be tinted.

const stroke = (d, width = 5) =>
  `<path d="${d}" fill="none" stroke="#fff" stroke-width="${width}" stroke-linecap="round"
    stroke-linejoin="round"/>`;
const solid = (d) => `<path d="${d}" fill="#fff" fill-rule="evenodd"/>`;
const circle = (x, y, r) => `M${x - r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0z`;
const turned = (degrees, body) => `<g transform="rotate(${degrees} 24 24)">${body}</g>`;

const ARROW = solid('M33 6V42L9 24z');
const RING = stroke(circle(24, 24, 19), 4);
const SWORD =
  solid('M26-3Q19 4 21 31h6Q25 12 26-3z') + stroke('M18 33H30', 3.5) + stroke('M24 38V47', 5);
const BUST = (x, y, r) => solid(`${circle(x, y, r)}M${x - 1.7 * r} ${y + 3.3 * r}a${1.7 * r} ${2 * r} 0 0 1 ${3.4 * r} 0z`);

const ICONS = {
  Close: stroke('M11 11 37 37M37 11 11 37', 6),
  Check: stroke('M8 26 19 37 41 11', 7),
  Plus: stroke('M24 8V40M8 24H40', 6),
  Minus: stroke('M8 24H40', 6),
  Left: ARROW,
  Up: turned(90, ARROW),
  Right: turned(180, ARROW),
  Down: turned(270, ARROW),
  Back: stroke('M14 18H29a11 11 0 0 1 0 22H16') + solid('M18 6V30L3 18z'),
  Skip: solid('M4 10 24 24 4 38zM25 10 45 24 25 38z'),
  Reload: stroke('M39 29A16 16 0 1 1 34 12') + solid('M44 5V22H27z'),
  Swap: stroke('M8 15H34M40 33H14', 4.5) + solid('M32 5 45 15 32 25zM16 23 3 33 16 43z'),
  Menu: stroke('M9 12H39M9 24H39M9 36H39'),
  Home: solid(
    'M24 3Q29 11 39 12L33 16H15L9 12Q19 11 24 3zM16 18H32Q36 25 46 25L39 30H9L2 25Q12 25 16 18z' +
      'M11 32H37L41 45H28V39a4 4 0 0 0-8 0V45H7z',
  ),
  Chat: solid(
    'M11 7H37q7 0 7 7V28q0 7-7 7H23L12 44V35Q4 35 4 28V14Q4 7 11 7z' +
      [14, 24, 34].map((x) => circle(x, 21, 3)).join(''),
  ),
  Log: stroke('M7 6H41M7 42H41', 4.5) + solid('M10 10H38V38H10zM30 14v20h3V14zM22.5 14v14h3V14zM15 14v18h3V14z'),
  Send: solid('M4 7 45 24 4 41 9 27 28 24 9 21z'),
  Settings:
    stroke(circle(24, 24, 11), 8) + [0, 45, 90, 135].map((a) => turned(a, solid('M20 3h8v8h-8zM20 37h8v8h-8z'))).join(''),
  Sound: solid('M4 17H13L25 7V41L13 31H4z') + stroke('M31 17q5 7 0 14M37 10q11 14 0 28', 3.5),
  Help: RING + stroke('M18 19a6 6 0 1 1 9 5q-3 1.5-3 4', 4) + solid(circle(24, 35, 2.6)),
  Info: RING + stroke('M24 23V34') + solid(circle(24, 14.5, 3)),
  Warning: solid(`M24 3 47 43H1zM21.5 17l1 14h3l1-14z${circle(24, 36.5, 2.6)}`),
  Clock: RING + stroke('M24 13V25L32 29', 4),
  Lock: stroke('M15 21V15a9 9 0 0 1 18 0v6', 4.5) + solid('M9 21H39V44H9zM22 28v10h4V28z'),
  Person: BUST(24, 14, 9),
  People: BUST(15, 18, 7) + BUST(35, 15, 6),
  Sword: turned(45, SWORD),
  Swords: turned(42, SWORD) + `<g transform="matrix(-1 0 0 1 48 0)">${turned(42, SWORD)}</g>`,
  Bow: stroke('M10 5Q46 2 43 38', 4) + stroke('M10 5 43 38', 1.5) + stroke('M7 41 38 10', 3) + solid('M46 2 42 15 33 6z'),
  Shield: solid(`M24 3Q32 9 42 9 43 36 24 46 5 36 6 9 16 9 24 3z${circle(24, 23, 9)}${circle(24, 23, 5)}`),
  Helmet: solid('M11 31a13 13 0 0 1 26 0zM10 33H38L46 44H33L30 37H18L15 44H2z') + stroke('M10 4Q10 19 24 20 38 19 38 4', 3.5),
  Flag: stroke('M12 3V45M12 6H36', 3.5) + solid(`M16 10H36V40H16z${circle(26, 21, 5.5)}`),
  Fan: solid(`M1 19A30 30 0 0 1 47 19L32 32A11 11 0 0 0 16 32z${circle(24, 18, 5)}`) + stroke('M15 31 27 42M33 31 21 42M24 28V42', 2),
  Cards: solid('M19 5H42V39H19zM30.5 14 25 22 30.5 30 36 22z') + solid('M16 11V42H29L13 46 4 14z'),
  Fortune: solid('M13 17 18 13H30L35 17V42L30 46H18L13 42zM22 22v17h4V22z') + stroke('M25 12 29 3', 3.5),
  Heart: solid('M24 43C-8 22 10-3 24 14 38-3 56 22 24 43z'),
  Flame: solid('M25 2Q27 13 35 20 46 38 28 46 35 36 24 27 13 37 20 46 1 38 13 18 14 24 18 24 16 10 25 2z'),
  Star: solid('M24 3 30 17.5 46 19 34 29.5 37.5 45 24 36.5 10.5 45 14 29.5 2 19 18 17.5z'),
  Coin: solid(`${circle(24, 24, 21)}${circle(24, 24, 17.5)}${circle(24, 24, 15.5)}M18 18H30V30H18z`),
  Target: stroke(`${circle(24, 24, 15)}M24 3V14M24 34V45M3 24H14M34 24H45`, 3.5) + solid(circle(24, 24, 4)),
};

module.exports = () =>
  Object.entries(ICONS).map(([name, body]) => ({
    name: `Icons/${name}`,
    svg: `<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">${body}</svg>`,
    density: 3,
  }));
