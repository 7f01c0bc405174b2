'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

/** The files below a folder, as sorted relative paths; none when the folder is missing. */
function listFiles(folder) {
  if (!fs.existsSync(folder)) return [];
  return fs
    .readdirSync(folder, { withFileTypes: true })
    .filter((entry) => !entry.name.startsWith('.'))
    .sort((a, b) => a.name.localeCompare(b.name, 'en', { numeric: true }))
    .flatMap((entry) =>
      entry.isDirectory()
        ? listFiles(path.join(folder, entry.name)).map((file) => `${entry.name}/${file}`)
        : [entry.name],
    );
}

/** Writes under a temporary name and renames, so that no reader ever sees half a file. */
function writeWhole(file, bytes) {
  const temporary = path.join(path.dirname(file), `.${crypto.randomUUID()}`);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(temporary, bytes);
  fs.renameSync(temporary, file);
}

/**
 * Makes a folder hold exactly `files` (a map from relative path to bytes). A file that is already
 * right keeps its write time, which the server hands to clients as its version.
 */
function syncFolder(folder, files) {
  for (const stale of listFiles(folder).filter((name) => !files.has(name))) {
    fs.rmSync(path.join(folder, stale));
  }
  for (const [name, bytes] of files) {
    const file = path.join(folder, name);
    if (!fs.existsSync(file) || !fs.readFileSync(file).equals(bytes)) writeWhole(file, bytes);
  }
}

module.exports = { listFiles, writeWhole, syncFolder };
