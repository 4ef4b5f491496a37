Keelview sample payload: placeholder boot loader module "mmap.mod".
