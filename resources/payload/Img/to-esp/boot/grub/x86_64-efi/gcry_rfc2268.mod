Keelview sample payload: placeholder boot loader module "gcry_rfc2268.mod".
