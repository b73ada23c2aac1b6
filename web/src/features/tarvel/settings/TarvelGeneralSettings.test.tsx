import { afterEach, describe, expect, it, vi } from 'vitest';
import { TarvelGeneralSettings } from './TarvelGeneralSettings.tsx';
import { alerts, button, byText, cleanup, click, dialogText, fakeService, field, press, render, routeOf, settingsOf, toastTitles, type, where } from './settings.testkit.tsx';

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe('the host renames the tarvel', () => {
  it('asks on Enter, sends the name alone, says "Name saved" and moves the address', async () => {
    const route = routeOf();
    const service = fakeService();
    await render(<TarvelGeneralSettings />, route, service, '/acme/tarvels/launch/build?build=settings.general#top');
    const name = field('Name');
    type(name, 'Hello');
    expect(byText('Becomes @hello.')).not.toBeNull();
    await press(name, 'Enter');
    expect(dialogText()).toContain('Rename this Tarvel to hello?');
    expect(dialogText()).toContain('Its address becomes /tarvels/hello and its @-mention @hello for everyone. Links and @-mentions that use launch stop working.');
    await click(button('Rename'));
    await vi.waitFor(() => expect(toastTitles()).toEqual(['Name saved']));
    expect(service.updateTarvel).toHaveBeenCalledExactlyOnceWith({ tarvelId: 'tarvel_launch', name: 'hello' });
    expect(route.refresh).toHaveBeenCalled();
    expect(where.path).toBe('/acme/tarvels/hello/build?build=settings.general#top');
  });

  it('Escape restores the saved name and sends nothing', async () => {
    const service = fakeService();
    await render(<TarvelGeneralSettings />, routeOf(), service);
    const name = field('Name');
    type(name, 'Hello');
    await press(name, 'Escape');
    expect(name.value).toBe('launch');
    expect(byText('Same as the current name.')).not.toBeNull();
    await press(name, 'Enter');
    expect(dialogText()).toBeNull();
    expect(service.updateTarvel).not.toHaveBeenCalled();
  });

  it.each([
    ['!!!', 'Use at least one letter or number.'],
    [' LAUNCH ', 'Same as the current name.'],
  ])('Enter on %j asks nothing and says %j', async (text, hint) => {
    const service = fakeService();
    await render(<TarvelGeneralSettings />, routeOf(), service);
    type(field('Name'), text);
    await press(field('Name'), 'Enter');
    expect(byText(hint)).not.toBeNull();
    expect(dialogText()).toBeNull();
  });

  it.each([
    [new Error('A Tarvel named hello already exists.'), 'A Tarvel named hello already exists.'],
    [new Error(''), 'Name could not be saved'],
  ])('a refused rename shows %s and stays at the address', async (error, text) => {
    const service = fakeService();
    service.updateTarvel.mockRejectedValueOnce(error);
    await render(<TarvelGeneralSettings />, routeOf(), service);
    type(field('Name'), 'hello');
    await press(field('Name'), 'Enter');
    await click(button('Rename'));
    expect(alerts()).toContain(text);
    expect(where.path).toBe('/acme/tarvels/launch?build=settings.general');
  });

  it('a non-admin sees the name but cannot change it', async () => {
    await render(<TarvelGeneralSettings />, routeOf({ isAdmin: false, adminSource: null }), fakeService());
    expect(field('Name').disabled).toBe(true);
    expect(document.body.textContent).not.toContain('Archive Tarvel');
  });
});

describe('a guest workspace names its view', () => {
  const guest = (alias: string | null) => ({
    route: routeOf({ tarvel: { side: 'guest', name: alias ?? 'launch', routeName: alias ?? 'launch', hostTarvelName: 'launch' } }),
    settings: settingsOf({ overlay: { sidebarName: alias, color: null, icon: null, archiveForSide: false } }),
  });

  it('clearing the alias asks, saves no name, and goes back to the host name', async () => {
    const { route, settings } = guest('ops');
    const service = fakeService(settings);
    await render(<TarvelGeneralSettings />, route, service, '/acme/tarvels/ops');
    const alias = field('Alias');
    expect(alias.value).toBe('ops');
    type(alias, '  ');
    expect(byText('Goes back to launch.')).not.toBeNull();
    await press(alias, 'Enter');
    expect(dialogText()).toContain('Your workspace goes back to calling it launch, and its address here changes with it.');
    await click(button('Remove alias'));
    await vi.waitFor(() => expect(toastTitles()).toEqual(['Alias saved']));
    expect(service.updateOverlay).toHaveBeenCalledExactlyOnceWith({ tarvelId: 'tarvel_launch', sidebarName: null, color: null, icon: null, archiveForSide: false });
    expect(service.updateTarvel).not.toHaveBeenCalled();
    expect(where.path).toBe('/acme/tarvels/launch');
  });

  it('a new alias asks the guest question and moves the address', async () => {
    const { route, settings } = guest(null);
    const service = fakeService(settings);
    await render(<TarvelGeneralSettings />, route, service, '/acme/tarvels/launch');
    type(field('Alias'), 'Crew');
    await press(field('Alias'), 'Enter');
    expect(dialogText()).toContain('Change your alias to crew?');
    await click(button('Change alias'));
    expect(service.updateOverlay).toHaveBeenCalledWith(expect.objectContaining({ sidebarName: 'crew' }));
    expect(where.path).toBe('/acme/tarvels/crew');
  });

  it('a guest without a view of its own is told it cannot change it', async () => {
    const { route } = guest(null);
    await render(<TarvelGeneralSettings />, route, fakeService(settingsOf({ overlay: null })));
    expect(byText('This workspace cannot change its view of the Tarvel.')).not.toBeNull();
    expect(field('Alias').disabled).toBe(true);
  });
});

describe('protection and archiving', () => {
  it.each([
    [false, true, "What's in launch stays out of AI work in your other Tarvels. AI working here can still use your other Tarvels.", 'Turn on'],
    [true, false, "AI working in your other Tarvels can see what's in launch again.", 'Turn off'],
  ])('protected %s: turning it %s explains and saves only that', async (isProtected, next, text, confirm) => {
    const service = fakeService();
    await render(<TarvelGeneralSettings />, routeOf({ tarvel: { isProtected } }), service);
    await click(document.querySelector('[role="switch"][aria-label="Protected"]')!);
    expect(dialogText()).toContain(text);
    await click(button(confirm));
    expect(service.updateTarvel).toHaveBeenCalledExactlyOnceWith({ tarvelId: 'tarvel_launch', isProtected: next });
    await vi.waitFor(() => expect(toastTitles()).toEqual(['Protection saved']));
  });

  it('archiving lists the addresses that stop, explains the effect, and archives', async () => {
    let loaded!: (settings: ReturnType<typeof settingsOf>) => void;
    const service = fakeService(new Promise((resolve) => (loaded = resolve)));
    const route = routeOf();
    await render(<TarvelGeneralSettings />, route, service);
    await click(button('Archive Tarvel'));
    expect(dialogText()).toContain('Checking its email addresses…');
    expect(dialogText()).toContain('Members lose it from their Tarvels and its connections stop. An admin can restore it.');
    loaded(settingsOf({ emailAddresses: ['launch@acme.test', 'ops@acme.test'] }));
    await vi.waitFor(() => expect(dialogText()).toContain('These 2 email addresses stop receiving and sending mail. Unarchiving turns them back on.'));
    expect(dialogText()).toContain('ops@acme.test');
    await click(button('Archive'));
    expect(service.archive).toHaveBeenCalledExactlyOnceWith('tarvel_launch');
    expect(route.refresh).toHaveBeenCalled();
  });

  it('a failed archive keeps the dialog with the reason', async () => {
    const service = fakeService();
    service.archive.mockRejectedValueOnce(new Error(''));
    await render(<TarvelGeneralSettings />, routeOf(), service);
    await click(button('Archive Tarvel'));
    await click(button('Archive'));
    expect(dialogText()).toContain('Failed to archive tarvel');
  });

  it('a guest archives only its own view', async () => {
    const service = fakeService(settingsOf({ overlay: { sidebarName: null, color: null, icon: null, archiveForSide: false } }));
    await render(<TarvelGeneralSettings />, routeOf({ tarvel: { side: 'guest' } }), service);
    await click(button('Archive Tarvel'));
    expect(dialogText()).toContain("It leaves your workspace's rail. launch stays active for everyone else.");
    expect(dialogText()).not.toContain('email');
    await click(button('Archive'));
    expect(service.updateOverlay).toHaveBeenCalledWith(expect.objectContaining({ archiveForSide: true }));
    expect(service.archive).not.toHaveBeenCalled();
  });
});

describe('a failed settings load', () => {
  it('is logged with the tarvel name and the section still works', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    const service = fakeService();
    service.loadSettings.mockRejectedValueOnce(new Error('down'));
    await render(<TarvelGeneralSettings />, routeOf(), service);
    expect(log).toHaveBeenCalledWith('[tarvel] TarvelSettingsQuery failed for "launch":', expect.any(Error));
    expect(field('Name').disabled).toBe(false);
  });
});
