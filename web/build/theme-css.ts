// Writes the theme style sheet from the token table.
//   tsx build/theme-css.ts
import { writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { themeCss } from '../src/ground/theme/css.ts';

writeFileSync(fileURLToPath(new URL('../src/ground/theme/theme.css', import.meta.url)), themeCss());
