// An App's appearance: the theme version it shows and whether it still follows
// that theme.
import { graphql } from 'relay-runtime';

export const appThemeAppearanceQuery = graphql`
  query appThemeAppearanceQuery($appId: ID!) {
    appThemeAppearance(appId: $appId) {
      ...themeOperationsAppearanceFields @relay(mask: false)
    }
  }
`;
