'use strict';

const { allRecipes, fileOf, cueTable, attributeTable } = require('../lib/sound/catalog');
const { soundKey, writeMp3 } = require('../lib/sound/encode');

module.exports = function* ({ run }) {
  const recipes = allRecipes();
  yield { name: 'client_files/json/sound_mapper.json', json: cueTable(recipes) };
  yield { name: 'client_files/json/sound_attribute.json', json: attributeTable(recipes) };
  for (const recipe of recipes) {
    const make = (file) => writeMp3(run, recipe, file);
    yield { name: fileOf(recipe), key: soundKey(recipe), make };
  }
};
