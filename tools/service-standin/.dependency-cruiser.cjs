// The stand-in's layout, checked by `npm run check:layout`: the server
// (main, service, seed, manifest, the fixture walker) stands on the table of
// models; the models stand on the contract and never on the server; a
// family is entered from outside only through its door (its index.ts).
/** @type {import('dependency-cruiser').IConfiguration} */
module.exports = {
  forbidden: [
    {
      name: 'no-circle',
      comment: 'No import circle, type-only imports included: every file can be read (and moved) with what it stands on alone.',
      severity: 'error',
      from: {},
      to: { circular: true },
    },
    {
      name: 'contract-imports-nothing',
      comment: 'The contract is what a model implements and is handed; it stands on nothing, so a model that reads it reads nothing else.',
      severity: 'error',
      from: { path: '^src/contract\\.ts$' },
      to: {},
    },
    {
      name: 'models-never-import-the-server',
      comment:
        'A model knows the server only through the contract; beside it a model may use the JSON record helpers and what the stand-in takes from the interface source.',
      severity: 'error',
      from: { path: '^src/models/' },
      to: { path: '^src/[^/]+$', pathNot: '^src/(contract|records|measurement)\\.ts$' },
    },
    {
      name: 'server-imports-only-the-table',
      comment: 'The server takes its models from the table in src/models/index.ts, never from a model file or a family.',
      severity: 'error',
      from: { path: '^src/[^/]+$' },
      to: { path: '^src/models/', pathNot: '^src/models/index\\.ts$' },
    },
    {
      name: 'table-enters-families-through-doors',
      comment: "The table takes each family's models through the family's index.ts.",
      severity: 'error',
      from: { path: '^src/models/index\\.ts$' },
      to: { path: '^src/models/[^/]+/', pathNot: '^src/models/[^/]+/index\\.ts$' },
    },
    {
      name: 'family-enters-another-through-its-door',
      comment: "A model uses another family only through that family's index.ts, never one of its files.",
      severity: 'error',
      from: { path: '^src/models/([^/]+)/' },
      to: { path: '^src/models/[^/]+/', pathNot: ['^src/models/$1/', '^src/models/[^/]+/index\\.ts$'] },
    },
    {
      name: 'models-never-import-the-table',
      comment: 'The table stands on the models; a model that read it would close a circle through every other model.',
      severity: 'error',
      from: { path: '^src/models/[^/]+/' },
      to: { path: '^src/models/index\\.ts$' },
    },
    {
      name: 'no-unresolvable',
      comment: 'An import that resolves to no file (a path left behind by a move).',
      severity: 'error',
      from: {},
      to: { couldNotResolve: true },
    },
  ],
  options: {
    // Type-only imports count: a circle of types is still a circle to read.
    tsPreCompilationDeps: true,
    tsConfig: { fileName: 'tsconfig.json' },
    // Packages are resolved by their exports, as Node resolves them.
    enhancedResolveOptions: { exportsFields: ['exports'], conditionNames: ['import', 'require', 'node', 'default'] },
    // Packages and the interface's source are used, not checked here.
    doNotFollow: { path: ['node_modules', '^\\.\\./\\.\\./web/'] },
    exclude: { path: '^test/' },
  },
};
