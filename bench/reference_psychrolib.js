// The same batch as `humix-convert --batch --model reference --from rh-water --to dew-point`,
// done by psychrolib (PsychroLib, the ASHRAE Handbook's psychrometric equations in JavaScript):
// reads a CSV file with the columns t-in and t-out (the same, °C) and value (relative humidity over water, %), and
// writes it again with a result column (the dew point, °C, six significant digits) and a status
// column, as the converter does.
//
// Usage: node reference_psychrolib.js PSYCHROLIB_DIR INPUT.csv OUTPUT.csv
'use strict';

const fs = require('fs');
const path = require('path');

const [psychrolibDir, input, output] = process.argv.slice(2);
const psychrolib = require(path.resolve(psychrolibDir, 'psychrolib.js'));
psychrolib.SetUnitSystem(psychrolib.SI);

const lines = fs.readFileSync(input, 'utf8').split('\n');
const out = [lines[0] + ',result,status'];
for (let i = 1; i < lines.length; ++i) {
  const line = lines[i];
  if (line === '') continue;
  const first = line.indexOf(',');
  const t = Number(line.slice(0, first));
  const rh = Number(line.slice(line.indexOf(',', first + 1) + 1));
  let cell;
  try {
    cell = psychrolib.GetTDewPointFromRelHum(t, rh / 100).toPrecision(6) + ',ok';
  } catch (error) {
    cell = ',error';
  }
  out.push(line + ',' + cell);
}
fs.writeFileSync(output, out.join('\n') + '\n');
