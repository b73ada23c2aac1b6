// Components that web/src exports and the application never renders: what
// only tests, test pages or a door's re-export name. A component counts as
// rendered when a file the application loads (from src/app/start/main.tsx, through
// static and dynamic imports) names it outside its own declaration, from
// module level or from a component that is itself rendered.
//
//   npx tsx build/unrendered.ts [--baseline FILE] [--write]
//
// With --baseline, a component missing from the file fails the check and
// one in the file that is rendered now is reported, so that the list only
// shrinks; --write writes today's list into the file.
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import ts from 'typescript';

const WEB = join(dirname(fileURLToPath(import.meta.url)), '..');

export interface Project {
  // The tsconfig.json whose files are looked at.
  readonly tsconfig: string;
  // The folder of the application's own sources, and its boot module.
  readonly src: string;
  readonly entry: string;
}

const APPLICATION: Project = { tsconfig: join(WEB, 'tsconfig.json'), src: join(WEB, 'src'), entry: join(WEB, 'src/app/start/main.tsx') };

export interface Unrendered {
  readonly name: string;
  readonly file: string;
}

// Files that are tests or serve them; they render nothing of the application.
export function isTestFile(file: string): boolean {
  return /\.(test|testkit|golden|stories)\.[cm]?tsx?$/.test(file) || /\/(test|__tests__|__generated__)\//.test(file) || file.endsWith('.d.ts');
}

const isComponentName = (name: string) => /^[A-Z][A-Za-z0-9]*$/.test(name);

// A declaration that makes a component: a function, or a variable whose
// value is a function or a wrapped one (memo, forwardRef, lazy).
function isComponentDeclaration(node: ts.Node): boolean {
  if (ts.isFunctionDeclaration(node)) return true;
  if (ts.isClassDeclaration(node)) return true;
  if (ts.isVariableDeclaration(node) && node.initializer) {
    let value: ts.Expression = node.initializer;
    while (ts.isAsExpression(value) || ts.isParenthesizedExpression(value) || ts.isSatisfiesExpression(value)) value = value.expression;
    if (ts.isArrowFunction(value) || ts.isFunctionExpression(value)) return true;
    if (ts.isCallExpression(value)) return /(^|\.)(memo|forwardRef|lazy)$/.test(value.expression.getText());
  }
  return false;
}

export function findUnrendered(project: Project = APPLICATION): Unrendered[] {
  const { src: SRC, entry: ENTRY } = project;
  const root = dirname(SRC);
  const config = ts.getParsedCommandLineOfConfigFile(project.tsconfig, {}, { ...ts.sys, onUnRecoverableConfigFileDiagnostic: () => {} });
  if (!config) throw new Error(`${project.tsconfig} could not be read`);
  const program = ts.createProgram({ rootNames: config.fileNames, options: { ...config.options, noEmit: true } });
  const checker = program.getTypeChecker();
  const own = (sf: ts.SourceFile) => sf.fileName.startsWith(SRC + '/') && !isTestFile(sf.fileName);
  const sources = program.getSourceFiles().filter(own);

  // The components: exported, named like one, in a .tsx file.
  const components = new Map<ts.Symbol, { name: string; file: string; node: ts.Node }>();
  for (const sf of sources) {
    if (!sf.fileName.endsWith('.tsx')) continue;
    const moduleSymbol = checker.getSymbolAtLocation(sf);
    if (!moduleSymbol) continue;
    for (const exported of checker.getExportsOfModule(moduleSymbol)) {
      const symbol = exported.flags & ts.SymbolFlags.Alias ? checker.getAliasedSymbol(exported) : exported;
      const node = symbol.declarations?.[0];
      if (!node || node.getSourceFile() !== sf || !isComponentName(exported.name) || !isComponentDeclaration(node)) continue;
      components.set(symbol, { name: exported.name, file: relative(root, sf.fileName), node: ts.isVariableDeclaration(node) ? node.parent.parent : node });
    }
  }

  // The files the application loads.
  const loaded = new Set<string>();
  const queue = [ENTRY];
  const moduleOf = (specifier: ts.Expression): string | undefined => {
    const symbol = checker.getSymbolAtLocation(specifier);
    const declaration = symbol?.declarations?.find(ts.isSourceFile);
    return declaration?.fileName;
  };
  while (queue.length > 0) {
    const file = queue.pop()!;
    if (loaded.has(file)) continue;
    loaded.add(file);
    const sf = program.getSourceFile(file);
    if (!sf) continue;
    const visit = (node: ts.Node) => {
      let specifier: ts.Expression | undefined;
      if ((ts.isImportDeclaration(node) || ts.isExportDeclaration(node)) && node.moduleSpecifier) specifier = node.moduleSpecifier;
      if (ts.isCallExpression(node) && node.expression.kind === ts.SyntaxKind.ImportKeyword && node.arguments[0]) specifier = node.arguments[0];
      const target = specifier ? moduleOf(specifier) : undefined;
      if (target && target.startsWith(SRC + '/') && !isTestFile(target)) queue.push(target);
      ts.forEachChild(node, visit);
    };
    visit(sf);
  }

  // `const { App } = await import('./App.tsx')`: the name stands for the
  // module's export.
  const destructured = (symbol: ts.Symbol): ts.Symbol => {
    const declaration = symbol.valueDeclaration;
    if (!declaration || !ts.isBindingElement(declaration) || !ts.isObjectBindingPattern(declaration.parent)) return symbol;
    const key = declaration.propertyName ?? declaration.name;
    if (!ts.isIdentifier(key)) return symbol;
    const property = checker.getTypeAtLocation(declaration.parent).getProperty(key.text);
    if (!property) return symbol;
    return property.flags & ts.SymbolFlags.Alias ? checker.getAliasedSymbol(property) : property;
  };

  // Who names each component: null for module level, else the component
  // whose declaration holds the name.
  const users = new Map<ts.Symbol, Set<ts.Symbol | null>>();
  const use = (symbol: ts.Symbol, by: ts.Symbol | null) => {
    if (!components.has(symbol)) return;
    let set = users.get(symbol);
    if (!set) users.set(symbol, (set = new Set()));
    set.add(by);
  };
  for (const sf of sources) {
    if (!loaded.has(sf.fileName)) continue;
    const tops = new Map<ts.Node, ts.Symbol>();
    for (const [symbol, c] of components) if (c.node.getSourceFile() === sf) tops.set(c.node, symbol);
    const visit = (node: ts.Node, holder: ts.Symbol | null) => {
      if (ts.isImportDeclaration(node) || ts.isExportDeclaration(node) || ts.isExportSpecifier(node)) return;
      const top = tops.get(node);
      const inside = top ?? holder;
      // `lazy(() => import('./x.ts'))` renders the module's default export.
      if (ts.isCallExpression(node) && /(^|\.)lazy$/.test(node.expression.getText()) && node.arguments[0] && ts.isArrowFunction(node.arguments[0])) {
        const body = node.arguments[0].body;
        if (ts.isCallExpression(body) && body.expression.kind === ts.SyntaxKind.ImportKeyword && body.arguments[0]) {
          const moduleSymbol = checker.getSymbolAtLocation(body.arguments[0]);
          const fallback = moduleSymbol && checker.getExportsOfModule(moduleSymbol).find((e) => e.name === 'default');
          if (fallback) use(fallback.flags & ts.SymbolFlags.Alias ? checker.getAliasedSymbol(fallback) : fallback, inside);
        }
      }
      if (ts.isIdentifier(node)) {
        const parent = node.parent;
        const declares = (ts.isFunctionDeclaration(parent) || ts.isVariableDeclaration(parent) || ts.isClassDeclaration(parent)) && parent.name === node;
        if (!declares) {
          let symbol = checker.getSymbolAtLocation(node);
          if (symbol && symbol.flags & ts.SymbolFlags.Alias) symbol = checker.getAliasedSymbol(symbol);
          symbol = symbol && destructured(symbol);
          if (symbol && symbol !== inside) use(symbol, inside);
        }
      }
      ts.forEachChild(node, (child) => visit(child, inside));
    };
    visit(sf, null);
  }

  // Rendered: named from module level of a loaded file, or by a rendered one.
  const rendered = new Set<ts.Symbol>();
  for (let grew = true; grew; ) {
    grew = false;
    for (const [symbol, by] of users) {
      if (rendered.has(symbol)) continue;
      if ([...by].some((user) => user === null || rendered.has(user))) {
        rendered.add(symbol);
        grew = true;
      }
    }
  }
  return [...components]
    .filter(([symbol]) => !rendered.has(symbol))
    .map(([, c]) => ({ name: c.name, file: c.file }))
    .sort((a, b) => a.name.localeCompare(b.name) || a.file.localeCompare(b.file));
}

// The baseline's names: one a line, "Name  src/file.tsx"; the path is for
// people (files move between folders; a component keeps its name).
export function readBaseline(text: string): Set<string> {
  return new Set(
    text
      .split('\n')
      .map((line) => line.replace(/#.*/, '').trim().split(/\s+/)[0])
      .filter((name) => name !== undefined && name !== ''),
  );
}

export function compare(today: readonly Unrendered[], baseline: ReadonlySet<string>): { added: Unrendered[]; left: string[] } {
  const names = new Set(today.map((u) => u.name));
  return { added: today.filter((u) => !baseline.has(u.name)), left: [...baseline].filter((name) => !names.has(name)).sort() };
}

function main(): number {
  const { values } = parseArgs({ options: { baseline: { type: 'string' }, write: { type: 'boolean' } } });
  const today = findUnrendered();
  const lines = today.map((u) => `${u.name.padEnd(32)} ${u.file}`);
  if (values.write && values.baseline) {
    writeFileSync(
      values.baseline,
      '# Components web/src exports that the application does not render (build/unrendered.ts).\n# This list may only shrink: render a component or stop exporting it, then remove its line.\n' +
        lines.join('\n') +
        '\n',
    );
    console.log(`unrendered: wrote ${today.length} component(s) to ${values.baseline}`);
    return 0;
  }
  console.log(`unrendered: ${today.length} exported component(s) that the application does not render:`);
  for (const line of lines) console.log('  ' + line);
  if (!values.baseline) return 0;
  const baseline = existsSync(values.baseline) ? readBaseline(readFileSync(values.baseline, 'utf8')) : new Set<string>();
  const { added, left } = compare(today, baseline);
  for (const name of left) console.log(`unrendered: ${name} is rendered now (or gone): remove its line from ${values.baseline}`);
  for (const u of added) console.error(`unrendered: ${u.name} (${u.file}) is exported and rendered by nothing in the application: render it where a person reaches it, or do not export it`);
  return added.length > 0 ? 1 : 0;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) process.exit(main());
