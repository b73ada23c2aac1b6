// The shape of src/ that `npm run check:layout` holds (see README.md):
// five floors, each file importing only its own floor and those below; a
// unit (a folder of a floor, or features/<family>/<capability>) entered from
// outside only through its index.ts; and no circle, type-only imports
// included.

// A unit's folder, as a path below src/; group 1 of every rule's `from`.
const UNIT = '((?:ground|data|workspace|app)/[^/]+|features/[^/]+/[^/]+)';
const IN_A_UNIT = `^src/${UNIT}/`;
// Tests, the kits other units' tests share, and the documents' golden shapes
// that the table of every document reads.
const TESTS = '\\.test\\.tsx?$|\\.testkit\\.tsx?$|\\.golden\\.ts$';

const above = (floor, higher) => ({
  name: `no-import-up-from-${floor}`,
  comment: `${floor}/ stands below ${higher.join(', ')}: a file of ${floor}/ imports none of them. Hand the value in from above instead.`,
  severity: 'error',
  from: { path: `^src/${floor}/` },
  to: { path: `^src/(${higher.join('|')})/` },
});

module.exports = {
  forbidden: [
    above('ground', ['data', 'workspace', 'features', 'app']),
    above('data', ['workspace', 'features', 'app']),
    above('workspace', ['features', 'app']),
    above('features', ['app']),
    {
      name: 'enter-units-by-their-door',
      comment: "Another unit is entered only through its index.ts: export what is needed there and import that index.ts.",
      severity: 'error',
      from: { path: IN_A_UNIT, pathNot: TESTS },
      to: { path: IN_A_UNIT, pathNot: ['^src/$1/', `^src/${UNIT}/index\\.tsx?$`] },
    },
    {
      name: 'tests-enter-other-units-by-their-door',
      comment: "A test reaches into its own unit only; another unit's code it reaches through that unit's index.ts (its *.testkit.ts files are for other units' tests too).",
      severity: 'error',
      from: { path: `${IN_A_UNIT}.*(${TESTS})` },
      to: { path: IN_A_UNIT, pathNot: ['^src/$1/', `^src/${UNIT}/index\\.tsx?$`, TESTS] },
    },
    {
      name: 'files-stand-in-units',
      comment: 'Every file of src/ belongs to a unit: a folder below ground/, data/, workspace/ or app/, or features/<family>/<capability>/.',
      severity: 'error',
      from: { path: '^src/', pathNot: IN_A_UNIT },
      to: {},
    },
    {
      name: 'no-import-circle',
      comment: 'Imports run one way, type-only imports included: move what both sides need into a unit both stand on, or hand it in.',
      severity: 'error',
      from: { path: '^src/' },
      to: { circular: true },
    },
  ],
  options: {
    // Type-only imports count: a circle of types is still a circle.
    tsPreCompilationDeps: true,
    tsConfig: { fileName: 'tsconfig.test.json' },
    doNotFollow: { path: 'node_modules' },
    enhancedResolveOptions: { exportsFields: ['exports'], conditionNames: ['import', 'require', 'node', 'default', 'types'] },
    reporterOptions: { text: { highlightFocused: true } },
  },
};
