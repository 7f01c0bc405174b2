'use strict';
// Gathers the recipes in assets/sounds, and makes the two tables that the game reads about them.

const fs = require('node:fs');
const path = require('node:path');

const RECIPES_FOLDER = path.join(__dirname, '../../sounds');
const KINDS = ['bgm', 'se', 'voice'];

/** The recipes of some groups as one list, each with its `kind`. Refuses a number or cue in use. */
function gather(groups) {
  const recipes = groups.flatMap((group) =>
    KINDS.flatMap((kind) => (group[kind] ?? []).map((recipe) => ({ kind, cues: [], ...recipe }))),
  );
  const taken = new Set();
  for (const name of recipes.flatMap(({ number, cues }) => [number, ...cues])) {
    if (taken.has(name)) throw new Error(`two sounds are both ${name}`);
    taken.add(name);
  }
  return recipes;
}

function allRecipes() {
  const files = fs.readdirSync(RECIPES_FOLDER).filter((file) => file.endsWith('.js'));
  return gather(files.sort().map((file) => require(path.join(RECIPES_FOLDER, file))));
}

const fileOf = ({ kind, number }) => `client_files/sound/Android/${kind}/${number}.mp3`;

/** The served path of a cue's sound, as a battle's parameters name their music. */
function soundPath(cue) {
  const recipe = allRecipes().find(({ cues }) => cues.includes(cue));
  if (!recipe) throw new Error(`no sound has the cue ${cue}`);
  return `/${fileOf(recipe)}`;
}

function table(recipes, entriesOf) {
  const section = (kind) => recipes.filter((recipe) => recipe.kind === kind).flatMap(entriesOf);
  return [Object.fromEntries(KINDS.map((kind) => [kind, Object.fromEntries(section(kind))]))];
}

const cueTable = (recipes) =>
  table(recipes, ({ number, cues }) => cues.map((cue) => [cue, number]));

/** Loops are left uncut: the mixer wraps them to the sample, while a jump back waits for a frame. */
const attributeTable = (recipes) =>
  table(recipes, ({ number, loopSeconds }) =>
    loopSeconds ? [[number, { offset: 0, truncate: 0 }]] : [],
  );

module.exports = { gather, allRecipes, fileOf, soundPath, cueTable, attributeTable };
