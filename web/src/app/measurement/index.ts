// Product measurement: the member's analytics choices, the reporters they
// govern, and the "Privacy & analytics" page.
export { MeasurementProvider, useMeasurement, type Measurement } from './MeasurementProvider.tsx';
export { SettingsYouPrivacyAnalyticsRoute } from './PrivacyAnalyticsPage.tsx';
export { NAMED_RECEIPT_PREFIX } from './receipt-prefix.ts';
// For frames under test that stand in for the provider.
export { MeasurementContext } from './context.ts';
