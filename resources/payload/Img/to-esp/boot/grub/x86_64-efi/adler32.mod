Keelview sample payload: placeholder boot loader module "adler32.mod".
