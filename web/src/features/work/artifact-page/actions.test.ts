// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { artifactActionOf, copyRequestOf, enterImmersive, isImmersive, pageActions, referenceText, webLink, withArtifactAction, withoutArtifactAction } from './actions.ts';

describe('the artifactAction address', () => {
  it.each([
    ['?artifactAction=delete', 'delete'],
    ['?tab=x&artifactAction=move', 'move'],
    ['?artifactAction=share', 'share'],
    ['?artifactAction=rename', 'rename'],
    ['?artifactAction=publish', null],
    ['?artifactAction=', null],
    ['', null],
  ])('%s asks %s', (search, action) => {
    expect(artifactActionOf(search)).toBe(action);
  });

  it.each([
    ['/ws/artifacts/doc_1', '/ws/artifacts/doc_1?artifactAction=rename'],
    ['/ws/artifacts/doc_1?tab=history', '/ws/artifacts/doc_1?tab=history&artifactAction=rename'],
    ['/ws/artifacts/doc_1#intro', '/ws/artifacts/doc_1?artifactAction=rename#intro'],
    ['/ws/artifacts/doc_1?tab=a#intro', '/ws/artifacts/doc_1?tab=a&artifactAction=rename#intro'],
  ])('%s becomes %s', (address, expected) => {
    expect(withArtifactAction(address, 'rename')).toBe(expected);
  });

  it('drops only the action from the query', () => {
    expect(withoutArtifactAction('?tab=a&artifactAction=delete&b=2')).toBe('?tab=a&b=2');
    expect(withoutArtifactAction('?artifactAction=delete')).toBe('');
  });
});

describe('page actions', () => {
  const labels = (entries: ReturnType<typeof pageActions>) => entries.map((e) => ('label' in e ? e.label : '—'));
  it.each([
    ['document', true, true, ['Open', 'Copy share URL', 'Copy reference', '—', 'Make a copy…', 'Move to Tarvel…', 'Share / manage access…', 'Rename', 'Delete']],
    ['document', false, true, ['Open', 'Copy share URL', 'Copy reference', '—', 'Move to Tarvel…', 'Share / manage access…', 'Rename', 'Delete']],
    ['skill', true, true, ['Open', 'Copy share URL', 'Copy reference', '—', 'Move to Tarvel…', 'Share / manage access…', 'Rename', 'Delete']],
    ['function', true, false, ['Open', 'Copy share URL', 'Copy reference', '—', 'Move to Tarvel…', 'Share / manage access…']],
  ] as const)('%s with a copy handler %s, deletable %s', (kind, copyHandler, canDelete, expected) => {
    expect(labels(pageActions(kind, { copyHandler, canRename: canDelete, canDelete }))).toEqual(expected);
  });

  it('copies the reference, else the id', () => {
    expect(referenceText('[[Launch plan]]', 'doc_1')).toBe('[[Launch plan]]');
    expect(referenceText('  ', 'doc_1')).toBe('doc_1');
    expect(referenceText(null, 'doc_1')).toBe('doc_1');
  });

  it('names the current tarvel as the copy source when none is given', () => {
    const seen = [
      copyRequestOf({ artifactId: 'doc_1', artifactType: 'document', title: 'Launch plan' }, 'tarvel_launch'),
      copyRequestOf({ artifactId: 'doc_1', artifactType: 'document', title: 'Launch plan', sourceTarvelId: 'tarvel_x' }, 'tarvel_launch'),
    ];
    expect(seen).toEqual([
      { artifactId: 'doc_1', artifactType: 'document', title: 'Launch plan', sourceTarvelId: 'tarvel_launch' },
      { artifactId: 'doc_1', artifactType: 'document', title: 'Launch plan', sourceTarvelId: 'tarvel_x' },
    ]);
  });
});

describe('links from the service', () => {
  it.each([
    ['https://example.com/a?b=1', 'https://example.com/a?b=1'],
    ['http://example.com', 'http://example.com/'],
    ['javascript:alert(1)', null],
    ['data:text/html,<b>x</b>', null],
    ['file:///etc/passwd', null],
    ['/relative/path', null],
    ['', null],
    [null, null],
  ])('%s links to %s', (address, expected) => {
    expect(webLink(address)).toBe(expected);
  });
});

describe('full screen', () => {
  it('refuses an empty id and belongs to one artifact', () => {
    expect(enterImmersive('  ')).toEqual({ ok: false, error: 'An artifact id is required to enter immersive view' });
    const entered = enterImmersive('doc_1');
    expect(entered.ok && isImmersive(entered.state, 'doc_1')).toBe(true);
    expect(entered.ok && isImmersive(entered.state, 'doc_2')).toBe(false);
  });
});
