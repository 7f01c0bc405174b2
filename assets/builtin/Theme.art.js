'use strict';

// The pictures of the widget kit (src/engine/ui/Theme.h): panels, buttons, gauges and ornaments.
// Those with a border are stretched in nine slices, so their middles stay plain.

const INK = '#1b1a1f';
const GOLD = '#d4a94e';
const PAPER = '#f1e6cf';
const VERMILION = '#c8402f';

const gradient = (id, ...colors) => {
  const stops = colors.map(
    (color, i) => `<stop offset="${i / (colors.length - 1)}" stop-color="${color}"/>`,
  );
  return `<linearGradient id="${id}" x2="0" y2="1">${stops.join('')}</linearGradient>`;
};

const LEAF = gradient('leaf', '#f6dd92', GOLD, '#a67a2c');
const GILT = 'url(#leaf)';

function picture(name, width, height, body, options = {}) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">
    ${LEAF}${body}</svg>`;
  return { name: `Theme/${name}`, svg, density: 2, ...options };
}

const fill = (paint, opacity = 1) => `fill="${paint}" fill-opacity="${opacity}"`;
const line = (paint, width, opacity = 1) =>
  `fill="none" stroke="${paint}" stroke-width="${width}" stroke-opacity="${opacity}"`;
const path = (d, paint) => `<path d="${d}" ${paint}/>`;
const disc = (x, y, r, paint) => `<circle cx="${x}" cy="${y}" r="${r}" ${paint}/>`;
const repeat = (count, draw) => Array.from({ length: count }, (_, i) => draw(i)).join('');

const rounded = (width, height, inset, radius, paint) =>
  `<rect x="${inset}" y="${inset}" width="${width - 2 * inset}" height="${height - 2 * inset}"
    rx="${radius}" ${paint}/>`;

/** A rectangle with its corners cut off, like a lacquer tray. */
function tray(width, height, inset, cut, paint) {
  const [near, right, bottom] = [inset, width - inset, height - inset];
  return path(
    `M${near + cut} ${near}H${right - cut}l${cut} ${cut}V${bottom - cut}l${-cut} ${cut}` +
      `H${near + cut}l${-cut} ${-cut}V${near + cut}z`,
    paint,
  );
}

/** Mirrors a drawing of the upper left corner into all four. */
const corners = (size, body) =>
  repeat(4, (i) => {
    const [x, y] = [i & 1, i >> 1];
    const place = `translate(${x * size} ${y * size}) scale(${1 - 2 * x} ${1 - 2 * y})`;
    return `<g transform="${place}">${body}</g>`;
  });

const blossom = (x, y, r, petal, heart) =>
  repeat(5, (i) => {
    const angle = (i * 2 * Math.PI) / 5;
    return disc(x + Math.sin(angle) * r, y - Math.cos(angle) * r, r * 0.62, fill(petal));
  }) + disc(x, y, r * 0.42, fill(heart));

const FITTING =
  path('M2 2H34q0 6-6 7-5 0-7 3 1 5-3 6-1 4-6 3-3 2-3 7-1 6-7 6z', `${fill(GOLD)} stroke="${INK}"`) +
  blossom(10, 10, 3.2, '#7a5518', '#f6dd92');

const lacquer = (name, top, bottom) =>
  picture(
    name,
    112,
    112,
    gradient('coat', top, bottom) +
      rounded(112, 112, 1, 4, fill(INK)) +
      rounded(112, 112, 4, 2, `fill="url(#coat)" stroke="${GILT}" stroke-width="3"`) +
      rounded(112, 112, 10.5, 1, line(GOLD, 1, 0.45)) +
      corners(112, FITTING),
    { border: 38 },
  );

/** Rings of the wave pattern, fading out from a corner of the paper. */
const waves = () =>
  [
    [14, 54, 0.07],
    [54, 14, 0.07],
    [34, 34, 0.11],
    [14, 14, 0.18],
  ]
    .map(
      ([x, y, opacity]) =>
        disc(x, y, 21, fill(PAPER)) +
        repeat(3, (i) => disc(x, y, 20 - i * 6.5, line('#223a5e', 2, opacity))),
    )
    .join('');

function* panels() {
  yield lacquer('Lacquer', '#2b2731', '#151419');
  yield lacquer('Indigo', '#2a4873', '#172741');
  yield lacquer('Crimson', '#8f2a20', '#521611');
  yield picture(
    'Scroll',
    176,
    176,
    rounded(176, 176, 3, 2, fill(PAPER)) +
      `<clipPath id="sheet">${rounded(176, 176, 8, 0, '')}</clipPath>` +
      `<g clip-path="url(#sheet)">${corners(176, waves())}</g>` +
      rounded(176, 176, 13, 0, line('#b08d4a', 8, 0.16)) +
      rounded(176, 176, 6, 1, line(INK, 10)) +
      rounded(176, 176, 4, 1, line(GOLD, 1.5)) +
      rounded(176, 176, 11.5, 0, line(GOLD, 2)) +
      corners(176, FITTING),
    { border: 80 },
  );
  const small = (name, body, border = 14) => picture(name, 48, 48, body, { border });
  yield small(
    'Paper',
    rounded(48, 48, 1, 5, `fill="#faf3e1" stroke="${INK}" stroke-width="2"`) +
      rounded(48, 48, 5, 2, line('#b08d4a', 1, 0.6)),
  );
  const plate = (name, opacity) =>
    small(name, tray(48, 48, 1, 6, fill(INK, opacity)) + tray(48, 48, 1.5, 6, line(GOLD, 1.5, 0.85)));
  yield plate('Plate', 0.84);
  yield plate('Slate', 1);
  yield small('Shade', rounded(48, 48, 0, 10, fill(INK, 0.66)));
  yield small(
    'Well',
    rounded(48, 48, 1, 6, fill('#000', 0.42)) + rounded(48, 48, 1, 6, line(GOLD, 1, 0.35)),
  );
  yield small(
    'PaperWell',
    rounded(48, 48, 1, 6, fill('#8a6a2f', 0.15)) + rounded(48, 48, 1, 6, line('#8a6a2f', 1.5, 0.5)),
  );
  yield small(
    'Field',
    rounded(48, 48, 1, 6, `fill="#fffaf0" stroke="${INK}" stroke-width="2"`) +
      path('M4 4.5H44', line(INK, 4, 0.12)),
  );
  yield small(
    'Frame',
    rounded(48, 48, 3, 3, line(INK, 6)) +
      rounded(48, 48, 3, 3, line(GILT, 3)) +
      corners(48, path('M3 3h11L3 14z', fill(GOLD))),
    16,
  );
  yield small('Rounded', rounded(48, 48, 0, 10, fill('#fff')));
  yield small('Balloon', rounded(48, 48, 1.5, 15, `fill="#fffaf0" stroke="${INK}" stroke-width="2.5"`), 18);
  yield picture(
    'Bar',
    16,
    64,
    `${gradient('coat', '#2b2731', '#131217')}<rect width="16" height="64" fill="url(#coat)"/>` +
      path('M0 2.5H16M0 61.5H16', line(GOLD, 3)) +
      path('M0 7.5H16M0 56.5H16', line(GOLD, 1, 0.4)),
    { border: [4, 10, 4, 10] },
  );
  yield picture(
    'Ribbon',
    128,
    56,
    gradient('coat', '#d9523d', '#9e2a1d') +
      path('M2 2H126L110 28 126 54H2L18 28z', `fill="url(#coat)" stroke="${INK}" stroke-width="2"`) +
      path('M12 7.5H116M12 48.5H116', line(GOLD, 2)),
    { border: [30, 0, 30, 0] },
  );
  yield picture('Stroke', 400, 80, brushStroke(), { border: [50, 0, 110, 0] });
}

/** One sweep of a loaded brush: a blunt head, and a tail that splits into dry bristles. */
function brushStroke() {
  const bristles = repeat(17, (i) => {
    const y = 12 + i * 3.5;
    const end = 396 - Math.abs(i - 6) * 4.5 - ((i * 37) % 29);
    return path(`M280 ${y - 2.6}Q340 ${y - 3} ${end} ${y - 1}Q340 ${y + 2} 280 ${y + 2.6}z`, fill('#fff'));
  });
  const head = 'M30 7Q8 8 12 22 2 30 9 42 3 56 16 62 16 75 42 73L160 71 300 70V10L150 9z';
  return path(head, fill('#fff')) + bristles;
}

const COATS = {
  Vermilion: ['#e0604a', VERMILION, '#8f2519'],
  Indigo: ['#3f6399', '#27446e', '#182a47'],
  Pine: ['#5b9470', '#3f6b4f', '#27452f'],
  Gold: ['#fae7a6', '#e0b558', '#b5852f'],
  Ink: ['#4a4552', '#2a2730', '#17161b'],
  Paper: ['#fffaf0', PAPER, '#d9c7a0'],
};

function* buttons() {
  for (const [name, colors] of Object.entries(COATS)) {
    const coat = gradient('coat', ...colors);
    const isLight = name === 'Gold' || name === 'Paper';
    const rim = isLight ? '#8a6420' : GILT;
    const inlay = isLight ? line('#fff', 1, 0.7) : line('#f6dd92', 1, 0.3);
    const face = `fill="url(#coat)" stroke="${rim}" stroke-width="2.5"`;
    yield picture(
      `Button${name}`,
      64,
      72,
      coat +
        `<g transform="translate(0 3)">${tray(64, 69, 0, 12, fill('#000', 0.4))}</g>` +
        tray(64, 69, 0, 12, fill(INK)) +
        tray(64, 69, 3, 10.3, face) +
        tray(64, 69, 7, 8, inlay),
      { border: [17, 20, 17, 17] },
    );
    yield picture(
      `Round${name}`,
      128,
      128,
      coat +
        disc(64, 66, 62, fill('#000', 0.4)) +
        disc(64, 63, 62, fill(INK)) +
        disc(64, 63, 57, `fill="url(#coat)" stroke="${rim}" stroke-width="5"`) +
        disc(64, 63, 50, inlay) +
        path('M22 52a44 44 0 0 1 84 0Q64 34 22 52z', fill('#fff', 0.1)),
    );
  }
}

function* controls() {
  yield picture(
    'GaugeTrack',
    32,
    20,
    rounded(32, 20, 0, 4, fill(INK)) + rounded(32, 20, 1.25, 3, `fill="#0d0c10" stroke="${GOLD}" stroke-width="1.2"`),
    { border: 5 },
  );
  yield picture(
    'GaugeFill',
    16,
    32,
    `${gradient('gloss', '#fff', '#f4f4f4', '#cfcfcf', '#a8a8a8')}
      <rect width="16" height="32" fill="url(#gloss)"/>`,
  );
  yield picture(
    'Knob',
    48,
    48,
    disc(24, 24, 23, fill(INK)) + disc(24, 24, 20.5, fill(GILT)) + blossom(24, 24, 8, '#8a6420', '#f6dd92'),
  );
  yield picture(
    'Badge',
    40,
    40,
    rounded(40, 40, 0, 20, fill(INK)) +
      rounded(40, 40, 2.5, 17.5, `fill="${VERMILION}" stroke="${PAPER}" stroke-width="2"`),
    { border: 19 },
  );
  const petal = (i) =>
    path('M48 38Q38 20 43.5 12h9Q58 20 48 38z', `${fill('#f6dd92', 0.2 + i * 0.08)} ${turn(i * 36)}`);
  const turn = (degrees) => `transform="rotate(${degrees} 48 48)"`;
  yield picture(
    'Spinner',
    96,
    96,
    disc(48, 48, 47, fill(INK, 0.85)) +
      disc(48, 48, 43, line(GOLD, 3)) +
      disc(48, 48, 6, fill(VERMILION)) +
      repeat(10, petal),
  );
}

/** White shapes, to be tinted. */
function* ornaments() {
  const white = fill('#fff');
  const fade = `<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="64" cy="64" r="64">
    <stop stop-color="#fff"/><stop offset=".45" stop-color="#fff" stop-opacity=".45"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>`;
  const ray = (i) => path('M64 64 57 0H71z', `fill="url(#fade)" transform="rotate(${i * 22.5} 64 64)"`);
  yield picture('Disc', 128, 128, disc(64, 64, 63, white));
  yield picture('Ring', 128, 128, disc(64, 64, 57, line('#fff', 12)));
  yield picture('Glow', 128, 128, fade + disc(64, 64, 64, 'fill="url(#fade)"'), { density: 1 });
  yield picture('Rays', 128, 128, fade + repeat(16, ray), { density: 4 });
  yield picture('Blossom', 64, 64, blossom(32, 33, 19, '#fff', '#bbb'));
  yield picture(
    'Rule',
    96,
    12,
    path('M0 6 8 1 16 6 8 11zM80 6 88 1 96 6 88 11zM18 5H78V7H18z', white),
    { border: [20, 0, 20, 0] },
  );

  const scale = (x, y) =>
    disc(x, y, 32, fill('#1d3252')) + repeat(4, (i) => disc(x, y, 31 - i * 8, line('#2b4873', 2)));
  const rows = repeat(7, (row) => repeat(3, (i) => scale(i * 64 - (row % 2) * 32, (row - 1) * 16)));
  yield picture('Waves', 64, 64, rows, { atlas: false });
}

module.exports = function* theme() {
  yield* panels();
  yield* buttons();
  yield* controls();
  yield* ornaments();
};
