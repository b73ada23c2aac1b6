import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { MemoryRouter } from 'react-router';
import { describe, expect, it } from 'vitest';
import { SkillsList } from './SkillsList.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

describe('the skills list', () => {
  it('puts the most used first, and gives a usage line only where uses are known', async () => {
    const host = document.createElement('div');
    document.body.append(host);
    const root = createRoot(host);
    await act(async () =>
      root.render(
        <MemoryRouter>
          <SkillsList
            skills={[
              { id: 'a', title: 'Alpha', description: null, usesThisWeek: 0, usesInTwoWeeks: 2 },
              { id: 'b', title: 'Beta', description: null, usesThisWeek: 3, usesInTwoWeeks: 3 },
              { id: 'c', title: 'Gamma', description: null, to: '/t/artifacts/c' },
            ]}
            builtIn={[]}
          />
        </MemoryRouter>,
      ),
    );
    const own = host.querySelector('section[aria-labelledby="guidance-tarvel-skills"]')!;
    expect([...own.querySelectorAll('li')].map((li) => li.textContent)).toEqual(['Beta3 uses this week', 'Alpha2 uses in 2 weeks', 'Gamma']);
    expect(own.querySelector('a')?.getAttribute('href')).toBe('/t/artifacts/c');
    act(() => root.unmount());
    host.remove();
  });
});
